/*
 * Paints the interface sprites, each function drawing one complete picture at the size it is given
 * and keeping no data between calls. A typical sprite is layered as a soft shadow, a body filled
 * with its path kept, an outline on that same path, then a gloss or a glyph from Icon or
 * SuitShape. Bodies are inset from the picture edge so outlines and shadows have room. Variants of
 * a sprite, such as on and off, share their geometry where they replace one another, and an
 * unrecognised kind string falls through to a default look.
 */
#include "UiArt.h"

#include "Icon.h"
#include "SuitShape.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

// Proportions follow h, not w, so wide and narrow buttons get the same shading. The gloss is a
// second, smaller shape over the upper part, white fading from 35% to 4% by half height.
void Glossy(Painter& p, double x, double y, double w, double h, double r, const Rgba& col) {
  p.softShadow([&](Painter& q) { q.roundedRect(x, y, w, h, r); cairo_fill(q.cr()); }, h * 0.08,
               0, h * 0.05, Hex(0x000000, 0.35));
  p.roundedRect(x, y, w, h, r);
  p.fillVertical(y, y + h, col.lighter(0.22), col.darker(0.18), true);
  // The outline never gets thinner than 1 unit; the proportional width takes over above h = 40.
  p.stroke(col.darker(0.35), std::max(1.0, h * 0.025));
  p.roundedRect(x + h * 0.06, y + h * 0.05, w - h * 0.12, h * 0.42, r * 0.8);
  p.fillVertical(y, y + h * 0.5, Hex(0xFFFFFF, 0.35), Hex(0xFFFFFF, 0.04));
}

}  // namespace

// The shape is smaller than the picture, leaving room for the blur to fade. At 100 x 140 it starts
// at (5, 8.4) and measures 90 x 127.4.
void UiArt::cardShadow(Painter& p, double w, double h) {
  // Centred under the card, reaching a little further down than up.
  double mx = w * 0.05, top = h * 0.06, bottom = h * 0.03;
  p.softShadow([&](Painter& q) { q.roundedRect(mx, top, w - 2 * mx, h - top - bottom, 8); cairo_fill(q.cr()); },
               4.5, 0, 0, Hex(0x000000, 0.45));
}

void UiArt::cardEffect(Painter& p, double w, double h, bool empty) {
  const double inset = 12, r = 9;
  Rgba glow = Hex(0xFFD84A);
  // The shadow is cast by a stroked ring, not a filled shape, so the glow spreads to both sides of
  // the line. That ring lies 2 units outside the sharp one: at w = 100 it spans 10 to 90 against
  // 12 to 88.
  p.softShadow([&](Painter& q) {
    q.roundedRect(inset - 2, inset - 2, w - 2 * inset + 4, h - 2 * inset + 4, r + 2);
    q.stroke(Hex(0), empty ? 4 : 7);
  }, empty ? 4 : 6, 0, 0, glow.withAlpha(empty ? 0.7 : 1));
  p.roundedRect(inset, inset, w - 2 * inset, h - 2 * inset, r);
  if (!empty) p.fill(Hex(0xFFF4B0, 0.16), true);
  p.stroke(Hex(0xFFF1A0, empty ? 0.8 : 1), empty ? 2 : 3);
}

// Accepts "column" and "collect"; any other string gets the stock look with the deal glyph. The
// 1.5 inset keeps the 1.6-wide outer line within the picture.
void UiArt::plate(Painter& p, double w, double h, const std::string& kind) {
  cairo_t* c = p.cr();
  p.roundedRect(1.5, 1.5, w - 3, h - 3, 7);
  p.fill(Hex(0x000000, 0.16), true);
  p.stroke(Hex(0xFFFFFF, 0.38), 1.6);
  p.roundedRect(6, 6, w - 12, h - 12, 4.5);
  const double dash[] = {4, 3};
  if (kind == "collect") cairo_set_dash(c, dash, 2, 0);
  p.stroke(Hex(0xFFFFFF, 0.16), 1.0);
  // Dashing is context state and would carry over into later strokes, so it is switched off
  // whatever the kind.
  cairo_set_dash(c, nullptr, 0, 0);
  if (kind == "column") {
    SuitShape::draw(p, Suit::Spade, w / 2, h / 2, w * 0.32, Hex(0xFFFFFF, 0.12), false);
  } else if (kind == "collect") {
    // The letters sit at 0.38 and 0.64 of the height, evenly about the short line at 0.51.
    p.text("A", "DejaVu Sans Bold", w * 0.28, w / 2, h * 0.38, Hex(0xFFFFFF, 0.22));
    p.text("K", "DejaVu Sans Bold", w * 0.28, w / 2, h * 0.64, Hex(0xFFFFFF, 0.22));
    cairo_move_to(c, w * 0.38, h * 0.51); cairo_line_to(c, w * 0.62, h * 0.51);
    p.stroke(Hex(0xFFFFFF, 0.2), 1.2);
  } else {
    p.circle(w / 2, h / 2, w * 0.3);
    p.fill(Hex(0xFFFFFF, 0.1));
    Icon::draw(p, "deal", w / 2, h / 2, w * 0.5, Hex(0xFFFFFF, 0.55));
  }
}

// The body is translucent, so the table shows through it. For size 60 the disc has radius 27 and
// the inner highlight 24, which leaves a 3-unit rim.
void UiArt::tableButton(Painter& p, double size, const std::string& icon) {
  const double r = size / 2 - 3;
  p.softShadow([&](Painter& q) { q.circle(size / 2, size / 2 + 1.5, r); cairo_fill(q.cr()); }, 3,
               0, 1, Hex(0x000000, 0.4));
  p.circle(size / 2, size / 2, r);
  p.fillVertical(0, size, Hex(0x22303A, 0.62), Hex(0x0C141A, 0.72), true);
  p.stroke(Hex(0xFFFFFF, 0.35), 1.4);
  p.circle(size / 2, size / 2, r - 3);
  p.fillVertical(0, size * 0.6, Hex(0xFFFFFF, 0.12), Hex(0xFFFFFF, 0));
  Icon::draw(p, icon, size / 2, size / 2, size * 0.56, Hex(0xFFFFFF));
}

void UiArt::noticeDot(Painter& p, double size) {
  // Radius stops 1.5 short of the edge, and the outline takes up 0.75 of that.
  p.circle(size / 2, size / 2, size / 2 - 1.5);
  p.fillRadial(size * 0.4, size * 0.35, size * 0.6, Hex(0xFF6B6B), Hex(0xD11A2A), true);
  p.stroke(Hex(0xFFFFFF), 1.5);
}

// The hand is modelled upright in a 100 x 100 box and then turned. The fingertip ends near (16,
// 18) of that box, or (84, 18) when mirrored, which matters to whoever lines it up with a target.
void UiArt::guideHand(Painter& p, double size, bool mirrored) {
  cairo_t* c = p.cr();
  p.save();
  // Maps x to size - x. It comes before the other transforms, so it flips the finished, already
  // turned hand.
  if (mirrored) { p.translate(size, 0); p.scaleBy(-1, 1); }
  double k = size / 100;
  p.scaleBy(k, k);
  // Index finger points to the top-left corner.
  p.translate(50, 50);
  // The translates on either side make the box centre the pivot. With y pointing down, a negative
  // angle turns the upright finger to the left.
  p.rotate(-M_PI / 4);
  p.translate(-50, -50);
  auto hand = [&](Painter& q) {
    cairo_t* cc = q.cr();
    cairo_move_to(cc, 42, 8);
    cairo_curve_to(cc, 42, 2, 54, 2, 54, 8);
    cairo_line_to(cc, 54, 44);
    cairo_curve_to(cc, 56, 38, 66, 38, 66, 46);
    cairo_curve_to(cc, 68, 40, 78, 40, 78, 50);
    cairo_curve_to(cc, 80, 45, 90, 46, 88, 56);
    cairo_line_to(cc, 86, 78);
    cairo_curve_to(cc, 84, 90, 74, 96, 62, 96);
    cairo_line_to(cc, 50, 96);
    cairo_curve_to(cc, 40, 96, 34, 90, 28, 82);
    cairo_line_to(cc, 16, 62);
    cairo_curve_to(cc, 12, 54, 20, 48, 28, 56);
    cairo_line_to(cc, 42, 68);
    cairo_close_path(cc);
  };
  p.softShadow([&](Painter& q) { hand(q); cairo_fill(q.cr()); }, 4, 2, 3, Hex(0x000000, 0.4));
  hand(p);
  p.fillVertical(0, 96, Hex(0xFFFFFF), Hex(0xE2E6EE), true);
  p.stroke(Hex(0x2A3442), 3);
  // These creases start at (66, 46) and (78, 50), the points where neighbouring finger curves meet
  // in the outline; move them together.
  cairo_move_to(c, 66, 46); cairo_line_to(c, 66, 58);
  cairo_move_to(c, 78, 50); cairo_line_to(c, 78, 60);
  p.stroke(Hex(0x2A3442, 0.6), 2);
  p.restore();
}

// All sizes come from h, and w only centres the drawing, so w must be wide enough for the name at
// that height.
void UiArt::logo(Painter& p, double w, double h) {
  cairo_t* c = p.cr();
  // A fan of four cards above the name.
  const double fanY = h * 0.34, cw = h * 0.24, ch = cw * 1.43;
  const Suit suits[4] = {Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade};
  for (int i = 0; i < 4; ++i) {
    p.save();
    // The pivot lies 5% of a card height below the card's bottom edge, which makes the cards
    // spread like a held hand. Angles are -0.33, -0.11, 0.11 and 0.33 radians, and later cards
    // overlap earlier ones.
    p.translate(w / 2, fanY + ch * 0.5);
    p.rotate((i - 1.5) * 0.22);
    p.translate(-cw / 2, -ch * 1.05);
    p.softShadow([&](Painter& q) { q.roundedRect(0, 0, cw, ch, cw * 0.1); cairo_fill(q.cr()); },
                 3, 1, 2, Hex(0x000000, 0.35));
    p.roundedRect(0, 0, cw, ch, cw * 0.1);
    p.fillVertical(0, ch, Hex(0xFFFFFF), Hex(0xEEF0F4), true);
    p.stroke(Hex(0xA0A6B0), 1);
    Rgba col = SuitShape::isRed(suits[i]) ? Hex(0xD2161F) : Hex(0x16171C);
    SuitShape::draw(p, suits[i], cw / 2, ch * 0.36, cw * 0.5, col);
    p.restore();
  }
  const std::string font = "DejaVu Sans Bold";
  double size = h * 0.36;
  p.softShadow([&](Painter& q) { q.textPath("TESSALY", font, size, w / 2, h * 0.72, Align::Center, size * 0.06); cairo_fill(q.cr()); },
               4, 0, 4, Hex(0x000000, 0.5));
  // The letters are traced again because filling the shadow used up its own path. The gold fill
  // then keeps this one for the brown outline.
  p.textPath("TESSALY", font, size, w / 2, h * 0.72, Align::Center, size * 0.06);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, h * 0.55, 0, h * 0.9);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.95, 0.7);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.96, 0.74, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.75, 0.45, 0.08);
  cairo_set_source(c, g);
  cairo_fill_preserve(c);
  cairo_pattern_destroy(g);
  p.stroke(Hex(0x5A3208), 2.2);
  p.text("SPIDER SOLITAIRE", "DejaVu Sans Bold", h * 0.1, w / 2, h * 0.93, Hex(0xFFFFFF, 0.92),
         Align::Center, h * 0.025);
}

// Insets and radii are fixed, not proportional. The body's corners end 42 units in (10 + 32), so a
// stretchable slice must keep at least that much at each corner. The header casts no shadow, so
// its inset is only 2.
void UiArt::panel(Painter& p, double w, double h, bool header) {
  if (header) {
    p.roundedRect(2, 2, w - 4, h - 4, 30);
    p.fillVertical(0, h, Hex(0x5B8EF0), Hex(0x2F62C8), true);
    p.stroke(Hex(0x234C9E), 2);
    p.roundedRect(8, 6, w - 16, h * 0.42, 24);
    p.fillVertical(0, h * 0.5, Hex(0xFFFFFF, 0.3), Hex(0xFFFFFF, 0.02));
    return;
  }
  p.softShadow([&](Painter& q) { q.roundedRect(10, 10, w - 20, h - 20, 32); cairo_fill(q.cr()); },
               8, 0, 4, Hex(0x000000, 0.45));
  p.roundedRect(10, 10, w - 20, h - 20, 32);
  p.fillVertical(10, h - 10, Hex(0xFFFFFF), Hex(0xEEF2F8), true);
  p.stroke(Hex(0xC8D2E2), 2);
  p.roundedRect(16, 16, w - 32, h - 32, 26);
  p.stroke(Hex(0xFFFFFF, 0.9), 1.5);
}

void UiArt::pillButton(Painter& p, double w, double h, unsigned colour) {
  // Leaves 4 units above and 8 below, as the shadow falls downwards. For h = 64 the body is 52
  // high with radius 26, giving semicircular ends.
  Glossy(p, 4, 4, w - 8, h - 12, (h - 12) / 2, Hex(colour));
}

// `colour` is the base tone; the lighter top, darker bottom and outline are derived from it, so
// one number recolours the button.
void UiArt::roundButton(Painter& p, double size, const std::string& icon, unsigned colour) {
  const double r = size / 2 - 4;
  p.softShadow([&](Painter& q) { q.circle(size / 2, size / 2, r); cairo_fill(q.cr()); }, 3, 0, 2,
               Hex(0x000000, 0.35));
  p.circle(size / 2, size / 2, r);
  Rgba col = Hex(colour);
  p.fillVertical(0, size, col.lighter(0.2), col.darker(0.15), true);
  p.stroke(col.darker(0.35), 1.5);
  Icon::draw(p, icon, size / 2, size / 2, size * 0.5, Hex(0xFFFFFF));
}

void UiArt::toggle(Painter& p, double w, double h, bool on) {
  const double r = (h - 8) / 2;
  p.roundedRect(4, 4, w - 8, h - 8, r);
  if (on) p.fillVertical(4, h - 4, Hex(0x5BD66E), Hex(0x2FA844), true);
  else p.fillVertical(4, h - 4, Hex(0xB9C0CA), Hex(0x9AA2AE), true);
  p.stroke(on ? Hex(0x23853A) : Hex(0x858D99), 1.4);
  // The knob rests in the round end of the track. For 100 x 48, r is 20 and the knob centre is 76
  // when on and 24 when off, with radius 17.
  double kx = on ? w - 4 - r : 4 + r;
  p.softShadow([&](Painter& q) { q.circle(kx, h / 2, r - 3); cairo_fill(q.cr()); }, 2.5, 0, 1.5,
               Hex(0x000000, 0.4));
  p.circle(kx, h / 2, r - 3);
  p.fillVertical(0, h, Hex(0xFFFFFF), Hex(0xE4E8EE), true);
  p.stroke(Hex(0xB0B8C4), 1);
  // Centres the word in the track left free by the knob, then moves it 2 units towards the knob:
  // in the same 100 x 48 example, x = 32 for ON and 68 for OFF.
  p.text(on ? "ON" : "OFF", "DejaVu Sans Bold", h * 0.3, on ? 4 + (w - 8 - 2 * r) / 2 + 2 : w - 4 - (w - 8 - 2 * r) / 2 - 2,
         h / 2, Hex(0xFFFFFF, 0.95));
}

void UiArt::choice(Painter& p, double size, bool chosen) {
  p.roundedRect(5, 5, size - 10, size - 10, 9);
  if (chosen) {
    p.fillVertical(5, size - 5, Hex(0x6FA0FF), Hex(0x2F62C8), true);
    p.stroke(Hex(0x234C9E), 1.5);
    Icon::draw(p, "check", size / 2, size / 2, size * 0.7, Hex(0xFFFFFF));
  } else {
    p.fillVertical(5, size - 5, Hex(0xFFFFFF), Hex(0xE8ECF2), true);
    p.stroke(Hex(0x9AA6B8), 2);
  }
}

void UiArt::tab(Painter& p, double w, double h, bool chosen) {
  // With a radius of half the inset height the ends are semicircles, provided w is at least h.
  p.roundedRect(3, 3, w - 6, h - 6, (h - 6) / 2);
  if (chosen) {
    p.fillVertical(0, h, Hex(0x6FA0FF), Hex(0x3A6FD8), true);
    p.stroke(Hex(0x2A58B8), 1.5);
  } else {
    p.fill(Hex(0xFFFFFF, 0.9), true);
    p.stroke(Hex(0xC4D0E4), 1.5);
  }
}

void UiArt::pageDot(Painter& p, double size, bool current) {
  p.circle(size / 2, size / 2, size / 2 - 2);
  if (current) p.fillRadial(size * 0.4, size * 0.4, size * 0.6, Hex(0x8DB6FF), Hex(0x2F62C8));
  else p.fill(Hex(0xB8C2D2, 0.8));
}

void UiArt::spinner(Painter& p, double size) {
  const int n = 12;
  cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < n; ++i) {
    // Starts at the top and goes clockwise in steps of 30 degrees. Opacity climbs from about 0.22
    // to 1, so the brightest spoke is the last, just before the top. Each spoke is stroked on its
    // own because its opacity differs.
    double a = i * 2 * M_PI / n - M_PI / 2;
    double r0 = size * 0.24, r1 = size * 0.42;
    cairo_move_to(p.cr(), size / 2 + std::cos(a) * r0, size / 2 + std::sin(a) * r0);
    cairo_line_to(p.cr(), size / 2 + std::cos(a) * r1, size / 2 + std::sin(a) * r1);
    p.stroke(Hex(0xFFFFFF, 0.15 + 0.85 * (i + 1) / n), size * 0.085);
  }
}

void UiArt::ratingStar(Painter& p, double size, bool on) {
  double cx = size / 2, cy = size / 2 + size * 0.03, ro = size * 0.46, ri = size * 0.2;
  // Round joins stop the sharp star tips from growing long mitred spikes beyond the outline.
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  if (on) {
    p.softShadow([&](Painter& q) { q.star(cx, cy, ro, ri, 5); cairo_fill(q.cr()); }, 2.5, 0, 1.5,
                 Hex(0x000000, 0.3));
    p.star(cx, cy, ro, ri, 5);
    p.fillVertical(0, size, Hex(0xFFE37A), Hex(0xF29A12), true);
    p.stroke(Hex(0xC87A0A), 1.6);
  } else {
    p.star(cx, cy, ro, ri, 5);
    p.fill(Hex(0xD8DEE8), true);
    p.stroke(Hex(0xAAB4C4), 1.6);
  }
}

void UiArt::selectFrame(Painter& p, double w, double h) {
  // Glow and frame are both strokes on the same rectangle, so the middle stays open for whatever
  // is being framed.
  p.softShadow([&](Painter& q) { q.roundedRect(8, 8, w - 16, h - 16, 18); q.stroke(Hex(0), 5); },
               5, 0, 0, Hex(0xFFD84A, 0.9));
  p.roundedRect(8, 8, w - 16, h - 16, 18);
  p.stroke(Hex(0xFFC928), 4);
}

// The glyph is sized from h alone, so widening the badge lengthens the pill without enlarging the
// icon.
void UiArt::badge(Painter& p, double w, double h, unsigned colour, const std::string& icon) {
  p.roundedRect(2, 2, w - 4, h - 4, (h - 4) / 2);
  Rgba col = Hex(colour);
  p.fillVertical(0, h, col.lighter(0.2), col.darker(0.15), true);
  p.stroke(col.darker(0.3), 1.2);
  Icon::draw(p, icon, w / 2, h / 2, h * 0.7, Hex(0xFFFFFF));
}

// One kind is drawn per cell, so a day that is both today and done needs the caller to pick.
// Strings other than "today", "selected" and "done" give the plain cell.
void UiArt::dayCell(Painter& p, double size, const std::string& kind) {
  const double m = 5, r = 12;
  if (kind == "today") {
    p.roundedRect(m, m, size - 2 * m, size - 2 * m, r);
    p.fillVertical(0, size, Hex(0xFFE9A8), Hex(0xFFC94A), true);
    p.stroke(Hex(0xE0A020), 2);
  } else if (kind == "selected") {
    p.roundedRect(m, m, size - 2 * m, size - 2 * m, r);
    p.fillVertical(0, size, Hex(0x7FAAFF), Hex(0x3A6FD8), true);
    p.stroke(Hex(0x2A58B8), 2);
  } else if (kind == "done") {
    p.roundedRect(m, m, size - 2 * m, size - 2 * m, r);
    p.fillVertical(0, size, Hex(0xFFF6DA), Hex(0xF7E3A6), true);
    p.stroke(Hex(0xE6C36A), 1.5);
  } else {
    p.roundedRect(m, m, size - 2 * m, size - 2 * m, r);
    p.fill(Hex(0xFFFFFF, 0.85), true);
    p.stroke(Hex(0xD4DCE8), 1.5);
  }
}

// `fill` picks the bar itself instead of its trough. Both use the same outline, so they line up
// when laid over each other, and the bar is drawn at full width. The gloss needs h above 8 to have
// any height.
void UiArt::progressBar(Painter& p, double w, double h, bool fill) {
  p.roundedRect(2, 2, w - 4, h - 4, (h - 4) / 2);
  if (fill) {
    p.fillVertical(0, h, Hex(0xFFE07A), Hex(0xF0A020), true);
    p.stroke(Hex(0xC88010), 1);
    p.roundedRect(6, 4, w - 12, (h - 8) * 0.45, (h - 8) / 4);
    p.fill(Hex(0xFFFFFF, 0.35));
  } else {
    p.fill(Hex(0x1A2438, 0.25), true);
    p.stroke(Hex(0x9AA6B8, 0.8), 1);
  }
}

// The glow fades to nothing exactly at the picture edge. At size 40 the long star has radii 19 and
// 2.8, and the smaller one, turned 45 degrees, has 10 and 2.
void UiArt::sparkle(Painter& p, double size) {
  double c = size / 2;
  p.circle(c, c, c);
  p.fillRadial(c, c, c, Hex(0xFFF6C0, 0.8), Hex(0xFFD040, 0));
  p.star(c, c, c * 0.95, c * 0.14, 4);
  p.fill(Hex(0xFFFFFF));
  p.star(c, c, c * 0.5, c * 0.1, 4, M_PI / 4);
  p.fill(Hex(0xFFF8D8, 0.9));
}

void UiArt::ribbon(Painter& p, double w, double h) {
  cairo_t* c = p.cr();
  const double t = h * 0.22;
  // Tails go first so the band hides their inner ends. At w = 200 the left tail runs from x = 32
  // out to 2 with its notch at 12, while the band begins at 24.
  for (int side = 0; side < 2; ++side) {
    double x0 = side ? w - w * 0.16 : w * 0.16;
    double dir = side ? 1 : -1;
    cairo_move_to(c, x0, t + h * 0.1);
    cairo_line_to(c, x0 + dir * w * 0.15, t + h * 0.1);
    cairo_line_to(c, x0 + dir * w * 0.1, t + h * 0.4);
    cairo_line_to(c, x0 + dir * w * 0.15, h - 4);
    cairo_line_to(c, x0, h - 4);
    cairo_close_path(c);
    p.fill(Hex(0xA8141E));
  }
  p.softShadow([&](Painter& q) { q.roundedRect(w * 0.12, t, w * 0.76, h * 0.6, 8); cairo_fill(q.cr()); },
               4, 0, 3, Hex(0x000000, 0.35));
  cairo_move_to(c, w * 0.12, t);
  // Upper and lower edges bow upwards by the same amount, so the band keeps an even thickness. The
  // shadow beneath uses a plain rounded rectangle.
  cairo_curve_to(c, w * 0.4, t - h * 0.12, w * 0.6, t - h * 0.12, w * 0.88, t);
  cairo_line_to(c, w * 0.88, t + h * 0.6);
  cairo_curve_to(c, w * 0.6, t + h * 0.48, w * 0.4, t + h * 0.48, w * 0.12, t + h * 0.6);
  cairo_close_path(c);
  p.fillVertical(t - h * 0.12, t + h * 0.6, Hex(0xF0484E), Hex(0xB81A24), true);
  p.stroke(Hex(0x7E0C14), 1.5);
}

}  // namespace tessaly
