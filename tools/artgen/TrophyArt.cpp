/*
 * Draws crowns and cups as cairo vector art, each designed in a small fixed box and scaled evenly
 * to fit the asked size, so stroke widths inside that scaling are in box units. The metal is first
 * turned into three shades for the gradients. Parts are painted back to front, and a shape is
 * usually filled with its path kept so the same path can then be outlined. The transform is
 * changed between a save and a restore, which must stay paired on every way out.
 */
#include "TrophyArt.h"

#include <cmath>

namespace tessaly {

namespace {

// Filled by position, so brace lists elsewhere must keep the order light, mid, dark.
struct MetalTones { Rgba light, mid, dark; };

MetalTones Tones(Metal m) {
  switch (m) {
    case Metal::Gold: return {Hex(0xFFF0A0), Hex(0xF2B82E), Hex(0xA86A0C)};
    case Metal::Silver: return {Hex(0xFFFFFF), Hex(0xC8D2DE), Hex(0x7A8698)};
    case Metal::Bronze: return {Hex(0xFFD2A8), Hex(0xCD7F3C), Hex(0x7E4418)};
    case Metal::Gray: return {Hex(0xD8D8D8), Hex(0xA6A6A6), Hex(0x6E6E6E)};
  }
  // Reached only for a value outside the four named metals.
  return {};
}

// Shades the current path from top to bottom, with mid at 45% of the way: for 6 to 70 that is y =
// 34.8. Beyond y0 and y1 cairo extends the end colours. Pass `preserve` when an outline follows,
// since a plain fill clears the path. The context holds its own reference to the pattern, so it
// can be destroyed at once.
void MetalFill(Painter& p, double y0, double y1, const MetalTones& t, bool preserve = false) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, t.light.r, t.light.g, t.light.b);
  cairo_pattern_add_color_stop_rgb(g, 0.45, t.mid.r, t.mid.g, t.mid.b);
  cairo_pattern_add_color_stop_rgb(g, 1, t.dark.r, t.dark.g, t.dark.b);
  cairo_set_source(p.cr(), g);
  preserve ? cairo_fill_preserve(p.cr()) : cairo_fill(p.cr());
  cairo_pattern_destroy(g);
}

// Everything scales with r: at r = 5 the outline is 0.9 wide and the white glint has radius 1.4,
// set 1.75 up and left of the centre.
void Gem(Painter& p, double x, double y, double r, const Rgba& col) {
  p.circle(x, y, r);
  p.fillRadial(x - r * 0.3, y - r * 0.3, r * 1.3, col.lighter(0.6), col.darker(0.3), true);
  p.stroke(col.darker(0.5), r * 0.18);
  p.circle(x - r * 0.35, y - r * 0.35, r * 0.28);
  p.fill(Hex(0xFFFFFF, 0.8));
}

}  // namespace

void TrophyArt::crown(Painter& p, double w, double h, Metal metal, bool laurel, bool rays) {
  cairo_t* c = p.cr();
  MetalTones t = Tones(metal);
  const double cx = w / 2;
  if (rays) {
    for (int i = 0; i < 16; ++i) {
      double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
      cairo_move_to(c, cx, h * 0.55);
      cairo_line_to(c, cx + std::cos(a0) * w, h * 0.55 + std::sin(a0) * w);
      cairo_line_to(c, cx + std::cos(a1) * w, h * 0.55 + std::sin(a1) * w);
      cairo_close_path(c);
    }
    cairo_save(c);
    cairo_rectangle(c, 0, 0, w, h);
    cairo_clip(c);
    p.fillRadial(cx, h * 0.55, w * 0.55, Hex(0xFFF2B0, 0.55), Hex(0xFFF2B0, 0));
    p.circle(cx, h * 0.55, w * 0.42);
    p.fillRadial(cx, h * 0.55, w * 0.42, Hex(0xFFF6C8, 0.6), Hex(0xFFF6C8, 0));
    cairo_restore(c);
  }
  // Crown geometry in a 100 x 80 box.
  double k = std::min(w / (laurel ? 130.0 : 104.0), h / (laurel ? 100.0 : 84.0));
  p.save();
  // Puts the box point (50, 40) at the centre of the picture, lifted 4 units when a wreath is
  // drawn. For 260 x 260 with laurel, k is min(2, 2.6) = 2 and the origin lands at (30, 42).
  p.translate(cx - 50 * k, h * 0.5 - 40 * k + (laurel ? -4 * k : 0));
  p.scaleBy(k, k);
  if (laurel) {
    for (int side = -1; side <= 1; side += 2) {
      for (int i = 0; i < 7; ++i) {
        // Seven leaves run from 99 to about 191 degrees; on the right they climb from near (59,
        // 91) to (107, 40), and `side` mirrors them.
        double a = M_PI * (0.55 + i * 0.085);
        double x = 50 + side * std::cos(a) * -58, y = 48 + std::sin(a) * 44;
        p.save();
        p.translate(x, y);
        p.rotate(side * (a - M_PI / 2) + (side > 0 ? 0.6 : -0.6));
        // Stretches a unit circle into a leaf. Restoring undoes the transform but not the path,
        // which cairo keeps outside its saved state.
        p.scaleBy(4.2, 9);
        p.circle(0, 0, 1);
        p.restore();
      }
    }
    p.fillVertical(0, 100, Hex(0x7CC46A), Hex(0x2E7A34));
    cairo_move_to(c, 40, 96); cairo_curve_to(c, 46, 90, 54, 90, 60, 96);
    p.stroke(Hex(0xC83A3A), 4);
  }
  // Takes the painter as a parameter because the shadow callback is handed its own; using `c` here
  // would tie the outline to one context.
  auto body = [&](Painter& q) {
    cairo_t* cc = q.cr();
    cairo_move_to(cc, 12, 70);
    cairo_line_to(cc, 4, 20); cairo_line_to(cc, 28, 42);
    cairo_line_to(cc, 50, 6); cairo_line_to(cc, 72, 42);
    cairo_line_to(cc, 96, 20); cairo_line_to(cc, 88, 70);
    cairo_close_path(cc);
  };
  p.softShadow([&](Painter& q) { body(q); cairo_fill(q.cr()); }, 4, 0, 3, Hex(0x000000, 0.35));
  body(p);
  MetalFill(p, 6, 70, t, true);
  p.stroke(t.dark.darker(0.2), 1.6);
  p.roundedRect(10, 62, 80, 14, 3);
  MetalFill(p, 60, 78, {t.mid.lighter(0.3), t.mid, t.dark.darker(0.2)}, true);
  p.stroke(t.dark.darker(0.2), 1.4);
  // Centres match the three peaks of the body. One gradient from 0 to 26 serves them all, so the
  // lower side balls come out darker than the middle one.
  for (double x : {4.0, 50.0, 96.0}) {
    p.circle(x, x == 50 ? 6 : 20, 5);
    MetalFill(p, 0, 26, t, true);
    p.stroke(t.dark.darker(0.2), 1.2);
  }
  bool colourful = metal != Metal::Gray;
  Gem(p, 50, 69, 5, colourful ? Hex(0xD81E3A) : Hex(0x909090));
  Gem(p, 28, 69, 3.6, colourful ? Hex(0x2A6CE0) : Hex(0x8A8A8A));
  Gem(p, 72, 69, 3.6, colourful ? Hex(0x1FA85A) : Hex(0x8A8A8A));
  Gem(p, 50, 40, 4.5, colourful ? Hex(0x2A6CE0) : Hex(0x9A9A9A));
  // Shine along the left edge.
  cairo_move_to(c, 9, 26); cairo_line_to(c, 14, 58);
  p.stroke(Hex(0xFFFFFF, 0.55), 2.2);
  p.restore();
}

void TrophyArt::cup(Painter& p, double w, double h, Metal metal) {
  cairo_t* c = p.cr();
  MetalTones t = Tones(metal);
  double k = std::min(w / 100.0, h / 120.0);
  p.save();
  // Centres the 100 x 120 box: at 240 x 240, k is 2 and the origin is (20, 0).
  p.translate(w / 2 - 50 * k, h / 2 - 60 * k);
  p.scaleBy(k, k);
  auto bowl = [&](cairo_t* cc) {
    cairo_move_to(cc, 20, 10);
    cairo_line_to(cc, 80, 10);
    cairo_curve_to(cc, 80, 50, 66, 70, 50, 72);
    cairo_curve_to(cc, 34, 70, 20, 50, 20, 10);
    cairo_close_path(cc);
  };
  auto handles = [&](cairo_t* cc) {
    // Without a new sub-path, cairo_arc would join the previous point to the arc with a straight
    // line. The right handle runs in the negative direction so that it bulges outwards.
    cairo_new_sub_path(cc);
    cairo_arc(cc, 20, 30, 13, M_PI * 0.5, M_PI * 1.5);
    cairo_new_sub_path(cc);
    cairo_arc_negative(cc, 80, 30, 13, M_PI * 0.5, -M_PI * 0.5);
  };
  // The unearned cup uses fixed translucent greys instead of `t`, and needs its own restore before
  // returning early.
  if (metal == Metal::Gray) {
    bowl(c);
    p.fill(Hex(0xFFFFFF, 0.12), true);
    p.stroke(Hex(0xB8C0C8, 0.9), 3);
    handles(c);
    p.stroke(Hex(0xB8C0C8, 0.9), 3);
    cairo_move_to(c, 50, 72); cairo_line_to(c, 50, 92);
    p.stroke(Hex(0xB8C0C8, 0.9), 3);
    p.roundedRect(28, 92, 44, 14, 3);
    p.stroke(Hex(0xB8C0C8, 0.9), 3);
    p.restore();
    return;
  }
  p.softShadow([&](Painter& q) { bowl(q.cr()); cairo_fill(q.cr()); q.roundedRect(26, 90, 48, 18, 3); cairo_fill(q.cr()); },
               4, 0, 3, Hex(0x000000, 0.35));
  handles(c);
  // A 7-wide dark stroke under a 4-wide mid one leaves a 1.5 dark rim on both sides.
  p.stroke(t.dark, 7);
  handles(c);
  p.stroke(t.mid, 4);
  cairo_move_to(c, 42, 70); cairo_line_to(c, 58, 70); cairo_line_to(c, 54, 90); cairo_line_to(c, 46, 90);
  cairo_close_path(c);
  MetalFill(p, 70, 90, t);
  bowl(c);
  // Runs sideways, unlike MetalFill, to make the bowl look round: brightest at x = 38, mid at 56,
  // dark at both edges.
  cairo_pattern_t* g = cairo_pattern_create_linear(20, 0, 80, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, t.dark.r, t.dark.g, t.dark.b);
  cairo_pattern_add_color_stop_rgb(g, 0.3, t.light.r, t.light.g, t.light.b);
  cairo_pattern_add_color_stop_rgb(g, 0.6, t.mid.r, t.mid.g, t.mid.b);
  cairo_pattern_add_color_stop_rgb(g, 1, t.dark.r, t.dark.g, t.dark.b);
  cairo_set_source(c, g);
  cairo_fill_preserve(c);
  cairo_pattern_destroy(g);
  p.stroke(t.dark.darker(0.3), 1.5);
  p.roundedRect(16, 6, 68, 8, 3);
  MetalFill(p, 6, 14, t, true);
  p.stroke(t.dark.darker(0.3), 1.2);
  p.roundedRect(26, 90, 48, 18, 3);
  MetalFill(p, 90, 108, {t.mid, t.dark, t.dark.darker(0.3)}, true);
  p.stroke(t.dark.darker(0.4), 1.2);
  p.star(50, 36, 12, 5, 5);
  p.fill(t.light.withAlpha(0.9), true);
  p.stroke(t.dark, 1);
  p.restore();
}

}  // namespace tessaly
