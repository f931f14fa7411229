/*
 * Paints a card back in layers: the white rim, a shaded inner panel, the design's pattern, a sheen
 * and two frame lines. The index picks a row of colours and a motif from a table, and one switch
 * draws that motif. Patterns run past the panel on purpose and rely on the clip that draw sets
 * beforehand. Layers share one cairo context, so each step must leave no stray path, and state
 * such as dashes or clips must be undone.
 */
#include "CardBack.h"

#include "CardFace.h"
#include "Noise.h"
#include "SuitShape.h"

#include <cmath>

namespace tessaly {

namespace {

constexpr double W = CardFace::Width, H = CardFace::Height;
constexpr double IX = 5, IY = 5, IW = W - 10, IH = H - 10;  // inner panel

enum class Motif { Lattice, Rings, Star, Fans, Waves, Deco, Rays, Quatrefoil, Dots, Leather,
                   Chevron, Honeycomb, Tartan, Night, Scales, Suits, Sprig };

// The panel shades from base near its middle to deep at its edge; ink colours the pattern and the
// centre emblem.
struct Design {
  unsigned base, deep, ink;
  Motif motif;
};

// The row number is the index callers pass, so reordering rows changes which back they get. The
// first lattice must stay at row 0, where Motifs gives it a spade instead of a heart.
const Design kDesigns[CardBack::Count] = {
    {0x2F5FB8, 0x1B3A7A, 0x8FB4F2, Motif::Lattice},
    {0xC0303A, 0x7E1820, 0xF09098, Motif::Lattice},
    {0x2E8A5A, 0x175236, 0x9EE0B8, Motif::Rings},
    {0x1F2E5C, 0x0E1733, 0xE6C36A, Motif::Star},
    {0x6B3FA0, 0x3E2066, 0xC9A8F0, Motif::Fans},
    {0x1E8C92, 0x0F5457, 0x98E3E0, Motif::Waves},
    {0x1E1E24, 0x0A0A0E, 0xD4AF5A, Motif::Deco},
    {0xE07A2A, 0xA84A12, 0xFFD2A0, Motif::Rays},
    {0x8E2C4A, 0x561428, 0xF2A8C0, Motif::Quatrefoil},
    {0x3D8FD8, 0x1F5E9E, 0xD6ECFF, Motif::Dots},
    {0x7A4A2A, 0x4A2A14, 0xE8C9A0, Motif::Leather},
    {0x44505E, 0x262E38, 0xB6C4D4, Motif::Chevron},
    {0xD9A21E, 0x9A6A0A, 0xFFE8A8, Motif::Honeycomb},
    {0x2C6B3A, 0x16401F, 0xC83A3A, Motif::Tartan},
    {0x1A2350, 0x070B24, 0xFFF1C0, Motif::Night},
    {0xD7708A, 0x9E3E58, 0xFFE0E8, Motif::Scales},
    {0x2A2A6E, 0x14143E, 0xBFC4FF, Motif::Suits},
};

void Inner(Painter& p) { p.roundedRect(IX, IY, IW, IH, 4); }

// The gradient's centre sits 0.3 r above the disc's, so the disc looks lit from above. With r = 15
// it is 4.5 units up with a radius of 19.5, just the distance to the disc's lowest point, where
// deep is reached.
void Medallion(Painter& p, const Design& d, double r) {
  Rgba ink = Hex(d.ink), deep = Hex(d.deep);
  p.softShadow([&](Painter& q) { q.circle(W / 2, H / 2, r); cairo_fill(q.cr()); }, 3, 0, 1,
               Hex(0x000000, 0.35));
  p.circle(W / 2, H / 2, r);
  p.fillRadial(W / 2, H / 2 - r * 0.3, r * 1.3, Hex(d.base).lighter(0.12), deep, true);
  p.stroke(ink, 1.0);
  p.circle(W / 2, H / 2, r - 2.2);
  p.stroke(ink.withAlpha(0.5), 0.45);
}

void Motifs(Painter& p, const Design& d, int index) {
  cairo_t* c = p.cr();
  Rgba ink = Hex(d.ink), soft = ink.withAlpha(0.28), base = Hex(d.base);
  const double cx = W / 2, cy = H / 2;
  switch (d.motif) {
    case Motif::Lattice:
      // Each step adds two slanted lines from one top point, leaning opposite ways by 0.7 H.
      // Starting at -H and ending past W lets lines that begin outside the card still cross its
      // corners.
      for (double t = -H; t < W + H; t += 7) {
        cairo_move_to(c, t, 0); cairo_line_to(c, t + H * 0.7, H);
        cairo_move_to(c, t, 0); cairo_line_to(c, t - H * 0.7, H);
      }
      p.stroke(soft, 0.7);
      // Odd rows shift by half a step: y = 10 starts at x = 3.5, y = 20 at 0 again.
      for (double y = 0; y < H; y += 10) for (double x = (static_cast<int>(y / 10) % 2) * 3.5; x < W; x += 7) {
        p.circle(x, y, 0.8);
      }
      p.fill(ink.withAlpha(0.35));
      Medallion(p, d, 15);
      SuitShape::draw(p, index == 0 ? Suit::Spade : Suit::Heart, cx, cy, 14, ink);
      break;
    case Motif::Rings:
      for (double r = 4; r < 90; r += 5) p.circle(cx, cy, r);
      p.stroke(soft, 0.8);
      Medallion(p, d, 13);
      SuitShape::draw(p, Suit::Club, cx, cy, 13, ink);
      break;
    case Motif::Star:
      for (double y = 8; y < H; y += 12) for (double x = 8 + (static_cast<int>(y / 12) % 2) * 6; x < W; x += 12) {
        p.star(x, y, 1.6, 0.7, 4);
      }
      p.fill(ink.withAlpha(0.35));
      p.star(cx, cy, 26, 10, 8);
      p.fill(ink.withAlpha(0.18));
      // Turned by half the 45 degrees between its eight points, so they fall in the gaps of the
      // larger star.
      p.star(cx, cy, 18, 7.5, 8, M_PI / 8);
      p.fillRadial(cx, cy, 18, ink.lighter(0.4), ink.darker(0.15), true);
      p.stroke(Hex(d.deep), 0.5);
      break;
    case Motif::Fans:
    case Motif::Scales:
      for (int row = 0; row < 20; ++row) {
        double y = row * 7.5;
        for (double x = (row % 2) * 7.5; x < W + 8; x += 15)
          for (double r = 7.5; r > 1; r -= 2.5) {
            // Each arc is an upper half circle, with radii 7.5, 5 and 2.5. Without a new sub-path
            // cairo would join it by a line to the end of the arc before.
            cairo_new_sub_path(c);
            cairo_arc(c, x, y, r, M_PI, 2 * M_PI);
          }
      }
      p.stroke(soft.withAlpha(d.motif == Motif::Scales ? 0.45 : 0.35), 0.6);
      break;
    case Motif::Waves:
      for (double y = 0; y < H + 6; y += 5) {
        cairo_move_to(c, 0, y);
        // Rows are 5 units apart and swing 1.8 either way, so neighbours cannot touch even at
        // opposite extremes (3.6).
        for (double x = 0; x <= W; x += 2) cairo_line_to(c, x, y + std::sin(x / 6 + y / 9) * 1.8);
      }
      p.stroke(soft, 0.7);
      Medallion(p, d, 12);
      cairo_move_to(c, cx - 7, cy + 1);
      for (double x = -7; x <= 7; x += 1) cairo_line_to(c, cx + x, cy + std::sin(x / 2.2) * 2);
      p.stroke(ink, 1.4);
      break;
    case Motif::Deco:
      for (int i = 0; i < 9; ++i) {
        double s = 6 + i * 7;
        cairo_move_to(c, cx, cy - s * 1.35); cairo_line_to(c, cx + s, cy);
        cairo_line_to(c, cx, cy + s * 1.35); cairo_line_to(c, cx - s, cy); cairo_close_path(c);
      }
      p.stroke(ink.withAlpha(0.55), 0.6);
      cairo_move_to(c, cx, cy - 9); cairo_line_to(c, cx + 6.5, cy);
      cairo_line_to(c, cx, cy + 9); cairo_line_to(c, cx - 6.5, cy); cairo_close_path(c);
      p.fillVertical(cy - 9, cy + 9, ink.lighter(0.3), ink.darker(0.2));
      break;
    case Motif::Rays:
      // Steps of two over 36 sectors of 10 degrees leave every other one empty: i = 2 fills 20 to
      // 30 degrees.
      for (int i = 0; i < 36; i += 2) {
        double a0 = i * M_PI / 18, a1 = (i + 1) * M_PI / 18;
        cairo_move_to(c, cx, cy);
        cairo_line_to(c, cx + std::cos(a0) * 120, cy + std::sin(a0) * 120);
        cairo_line_to(c, cx + std::cos(a1) * 120, cy + std::sin(a1) * 120);
        cairo_close_path(c);
      }
      p.fill(ink.withAlpha(0.16));
      p.circle(cx, cy, 12);
      p.fillRadial(cx, cy - 3, 14, Hex(0xFFF3D0), ink, true);
      p.stroke(Hex(d.deep).withAlpha(0.6), 0.6);
      break;
    case Motif::Quatrefoil:
      for (double y = 0; y < H + 10; y += 12) for (double x = (static_cast<int>(y / 12) % 2) * 6; x < W + 10; x += 12) {
        // The four lobes overlap, but the whole field is one path filled once, so the translucent
        // ink does not build up where they meet.
        for (int k = 0; k < 4; ++k) p.circle(x + std::cos(k * M_PI / 2) * 2.4, y + std::sin(k * M_PI / 2) * 2.4, 2.3);
      }
      p.fill(soft);
      Medallion(p, d, 14);
      SuitShape::draw(p, Suit::Diamond, cx, cy, 15, ink);
      break;
    case Motif::Dots:
      for (double y = 4; y < H; y += 8) for (double x = 4 + (static_cast<int>(y / 8) % 2) * 4; x < W; x += 8) {
        p.circle(x, y, 1.8);
      }
      p.fill(ink.withAlpha(0.3));
      break;
    case Motif::Leather: {
      Inner(p);
      cairo_clip(c);
      p.grain(0.12, 99, 0.8);
      p.roundedRect(IX + 4, IY + 4, IW - 8, IH - 8, 3);
      const double dash[] = {2.4, 1.6};
      cairo_set_dash(c, dash, 2, 0);
      p.stroke(ink.withAlpha(0.8), 0.7);
      // The dash pattern stays in the cairo context, so it is cleared before the solid circle
      // below.
      cairo_set_dash(c, nullptr, 0, 0);
      p.circle(cx, cy, 13);
      p.stroke(ink.withAlpha(0.6), 1.2);
      SuitShape::draw(p, Suit::Spade, cx, cy, 13, ink.withAlpha(0.75), false);
      break;
    }
    case Motif::Chevron:
      for (double y = -6; y < H + 6; y += 8) {
        cairo_move_to(c, 0, y);
        for (double x = 0; x < W + 12; x += 12) { cairo_line_to(c, x + 6, y + 5); cairo_line_to(c, x + 12, y); }
      }
      p.stroke(soft, 1.6);
      break;
    case Motif::Honeycomb: {
      // Hexagons stand on a point: hx, about 9.53, is their full width, rows are 1.5 r = 8.25
      // apart, and odd rows shift by half a width. Corners are drawn at r - 0.6 = 4.9, which
      // leaves a gap between cells.
      const double r = 5.5, hx = r * std::sqrt(3.0);
      for (int row = 0; row < 20; ++row) {
        double y = row * r * 1.5;
        for (double x = (row % 2) * hx / 2; x < W + hx; x += hx) {
          cairo_new_sub_path(c);
          for (int k = 0; k < 6; ++k) {
            double a = M_PI / 6 + k * M_PI / 3;
            cairo_line_to(c, x + std::cos(a) * (r - 0.6), y + std::sin(a) * (r - 0.6));
          }
          cairo_close_path(c);
        }
      }
      p.stroke(ink.withAlpha(0.45), 0.7);
      Medallion(p, d, 12);
      p.star(cx, cy, 8, 3.5, 6);
      p.fill(ink);
      break;
    }
    case Motif::Tartan:
      // One loop lays both directions, with the horizontal bands spread 1.4 times wider: x = 16
      // gives a vertical band at 19 and a horizontal one at 25.4.
      for (double x = 0; x < W; x += 16) { cairo_rectangle(c, x + 3, 0, 5, H); cairo_rectangle(c, 0, x * 1.4 + 3, W, 5); }
      p.fill(Hex(0x0F2A18, 0.45));
      for (double x = 0; x < W; x += 16) { cairo_rectangle(c, x + 11, 0, 1.2, H); cairo_rectangle(c, 0, x * 1.4 + 11, W, 1.2); }
      p.fill(ink.withAlpha(0.75));
      for (double x = 0; x < W; x += 8) { cairo_rectangle(c, x, 0, 0.5, H); }
      p.fill(Hex(0xE8D89A, 0.25));
      break;
    case Motif::Night: {
      Noise n(1234);
      for (int i = 0; i < 70; ++i) {
        double x = n.white(i, 1) * W, y = n.white(i, 2) * H, s = 0.3 + n.white(i, 3) * 0.9;
        p.circle(x, y, s);
        // Filled one by one, since each star has its own alpha.
        p.fill(ink.withAlpha(0.4 + n.white(i, 4) * 0.5));
      }
      p.star(22, 30, 3, 1, 4); p.fill(ink);
      p.star(70, 100, 2.4, 0.8, 4); p.fill(ink);
      p.circle(cx, cy, 14);
      p.fillRadial(cx - 4, cy - 4, 18, Hex(0xFFF8DC), Hex(0xE8C870), false);
      // A second disc, shifted right and up, cuts the moon to a crescent. It reaches beyond the
      // moon's edge, so its colour, midway between base and deep, has to blend with the sky.
      p.circle(cx + 6, cy - 4, 12.5);
      p.fill(base.mix(Hex(d.deep), 0.5));
      break;
    }
    case Motif::Suits: {
      int k = 0;
      for (double y = 8; y < H; y += 13) for (double x = 8 + (static_cast<int>(y / 13) % 2) * 7; x < W; x += 14) {
        // The counter runs on across rows, so the suits keep cycling instead of restarting at each
        // row.
        SuitShape::draw(p, static_cast<Suit>(k++ % 4), x, y, 5.5, ink.withAlpha(0.3), false);
      }
      break;
    }
    case Motif::Sprig:
      break;
  }
}

}  // namespace

void CardBack::draw(Painter& p, int index) {
  const Design& d = kDesigns[index % Count];
  p.roundedRect(0.4, 0.4, W - 0.8, H - 0.8, CardFace::Radius);
  p.fillVertical(0, H, Hex(0xFFFFFF), Hex(0xECEEF2), true);
  p.stroke(Hex(0x9A9EA8), 0.8);
  p.save();
  Inner(p);
  cairo_clip(p.cr());
  // cairo_clip used up the path, so the panel is outlined again for the fill.
  Inner(p);
  p.fillRadial(W / 2, H * 0.4, H * 0.75, Hex(d.base).lighter(0.1), Hex(d.deep));
  Motifs(p, d, index);
  // A soft sheen from the top left keeps the back from looking printed flat.
  Inner(p);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, W, H);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.16);
  cairo_pattern_add_color_stop_rgba(sheen, 0.5, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, 0.12);
  cairo_set_source(p.cr(), sheen);
  cairo_fill(p.cr());
  // The context holds its own reference while the pattern is its source; this drops only the one
  // made here.
  cairo_pattern_destroy(sheen);
  // Ends the clip, including any a motif added, before the frame is stroked; otherwise the outer
  // half of the panel's edge line would be cut off.
  p.restore();
  Inner(p);
  p.stroke(Hex(d.deep).darker(0.2), 0.8);
  p.roundedRect(IX + 2, IY + 2, IW - 4, IH - 4, 3);
  p.stroke(Hex(d.ink).withAlpha(0.55), 0.5);
}

}  // namespace tessaly
