/*
 * Draws one named glyph by building cairo paths in a unit square centred on the origin, with y
 * pointing down, and painting them in the given colour. The draw method saves the context, moves
 * and scales it into place, then walks a chain of name comparisons to one branch. Two helpers
 * serve branches that need a toothed wheel or an arrow tip. A fill or stroke consumes the current
 * path, so branches paint one part before starting the next.
 */
#include "Icon.h"

#include "SuitShape.h"

#include <cmath>

namespace tessaly {

namespace {

// Samples 48 points 7.5 degrees apart and switches radius every third one: points 0 to 2 lie at
// 0.46, 3 to 5 at 0.36, so the outline gets eight teeth.
void Gear(Painter& p, const Rgba& col) {
  cairo_t* c = p.cr();
  cairo_new_sub_path(c);
  for (int i = 0; i < 48; ++i) {
    double a = i * M_PI / 24;
    double r = (i / 3) % 2 == 0 ? 0.46 : 0.36;
    cairo_line_to(c, std::cos(a) * r, std::sin(a) * r);
  }
  cairo_close_path(c);
  p.circle(0, 0, 0.15);
  // Wheel and hub run in the same direction, so the winding rule would fill the hub; even-odd
  // leaves it open. The rule stays set on the context until changed, hence the reset.
  cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
  p.fill(col);
  cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
}

// The tip lies s from (x, y) along the angle, with the base 0.6 s behind. Angle 0 points right and
// -pi/2 up. Saving doesn't set the current path aside, so a line still unpainted by the caller
// would be filled along with the head.
void Arrowhead(Painter& p, double x, double y, double angle, double s, const Rgba& col) {
  p.save();
  p.translate(x, y);
  p.rotate(angle);
  cairo_move_to(p.cr(), s, 0);
  cairo_line_to(p.cr(), -s * 0.6, -s * 0.8);
  cairo_line_to(p.cr(), -s * 0.6, s * 0.8);
  cairo_close_path(p.cr());
  p.fill(col);
  p.restore();
}

}  // namespace

void Icon::draw(Painter& p, const std::string& name, double cx, double cy, double size,
                const Rgba& col) {
  cairo_t* c = p.cr();
  p.save();
  p.translate(cx, cy);
  // From here lengths are fractions of size, line widths too: 0.085 at size 40 strokes 3.4 units
  // wide.
  p.scaleBy(size, size);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  const double lw = 0.085;
  if (name == "newgame") {
    p.save(); p.rotate(-0.25);
    p.roundedRect(-0.3, -0.38, 0.42, 0.6, 0.06); p.stroke(col, lw);
    p.restore();
    p.save(); p.rotate(0.18);
    p.roundedRect(-0.1, -0.32, 0.42, 0.6, 0.06); p.fill(col);
    p.restore();
    p.circle(0.3, 0.3, 0.17); p.fill(col);
    cairo_move_to(c, 0.3, 0.21); cairo_line_to(c, 0.3, 0.39);
    cairo_move_to(c, 0.21, 0.3); cairo_line_to(c, 0.39, 0.3);
    // The clear operator takes the plus back to transparent, so the colour passed has no effect
    // here; painting goes back to normal straight after.
    cairo_set_operator(c, CAIRO_OPERATOR_CLEAR); p.stroke(col, 0.06); cairo_set_operator(c, CAIRO_OPERATOR_OVER);
  } else if (name == "undo") {
    cairo_new_sub_path(c);
    cairo_arc(c, 0.02, 0.06, 0.3, -M_PI * 0.95, M_PI * 0.55);
    p.stroke(col, lw * 1.2);
    Arrowhead(p, -0.3, 0.02, -M_PI / 2 - 0.2, 0.16, col);
  } else if (name == "deal") {
    cairo_new_sub_path(c);
    cairo_arc(c, 0, 0, 0.3, -M_PI * 0.35, M_PI * 1.2);
    p.stroke(col, lw * 1.2);
    Arrowhead(p, 0.16, -0.27, 0.2, 0.15, col);
  } else if (name == "hint") {
    cairo_move_to(c, -0.13, 0.16);
    cairo_curve_to(c, -0.14, 0.04, -0.3, -0.02, -0.3, -0.16);
    cairo_curve_to(c, -0.3, -0.34, -0.16, -0.44, 0, -0.44);
    cairo_curve_to(c, 0.16, -0.44, 0.3, -0.34, 0.3, -0.16);
    cairo_curve_to(c, 0.3, -0.02, 0.14, 0.04, 0.13, 0.16);
    cairo_close_path(c);
    p.fill(col);
    p.roundedRect(-0.13, 0.2, 0.26, 0.08, 0.03); p.fill(col);
    p.roundedRect(-0.1, 0.32, 0.2, 0.08, 0.03); p.fill(col);
  } else if (name == "settings") {
    Gear(p, col);
  } else if (name == "style") {
    cairo_move_to(c, 0, -0.42);
    cairo_curve_to(c, -0.3, -0.42, -0.44, -0.2, -0.44, 0.02);
    cairo_curve_to(c, -0.44, 0.28, -0.22, 0.42, 0.02, 0.42);
    cairo_curve_to(c, 0.14, 0.42, 0.14, 0.28, 0.08, 0.22);
    cairo_curve_to(c, 0.02, 0.14, 0.1, 0.06, 0.2, 0.08);
    cairo_curve_to(c, 0.36, 0.1, 0.44, 0.02, 0.44, -0.08);
    cairo_curve_to(c, 0.44, -0.28, 0.24, -0.42, 0, -0.42);
    cairo_close_path(c);
    p.circle(-0.2, -0.02, 0.07); p.circle(-0.1, -0.24, 0.07); p.circle(0.12, -0.24, 0.07);
    p.circle(-0.14, 0.2, 0.07);
    // The four wells are in the same path as the outline, and even-odd cuts them out whichever way
    // the outline runs.
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    p.fill(col);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
  } else if (name == "daily") {
    p.roundedRect(-0.38, -0.3, 0.76, 0.7, 0.1); p.stroke(col, lw);
    cairo_rectangle(c, -0.38, -0.3, 0.76, 0.2); p.fill(col);
    cairo_move_to(c, -0.18, -0.42); cairo_line_to(c, -0.18, -0.24);
    cairo_move_to(c, 0.18, -0.42); cairo_line_to(c, 0.18, -0.24);
    p.stroke(col, lw);
    p.star(0, 0.15, 0.17, 0.07, 5); p.fill(col);
  } else if (name == "home") {
    cairo_move_to(c, -0.42, 0.0); cairo_line_to(c, 0, -0.38); cairo_line_to(c, 0.42, 0.0);
    p.stroke(col, lw * 1.1);
    cairo_move_to(c, -0.28, -0.08); cairo_line_to(c, -0.28, 0.38); cairo_line_to(c, -0.08, 0.38);
    cairo_line_to(c, -0.08, 0.14); cairo_line_to(c, 0.08, 0.14); cairo_line_to(c, 0.08, 0.38);
    cairo_line_to(c, 0.28, 0.38); cairo_line_to(c, 0.28, -0.08); cairo_line_to(c, 0, -0.3);
    cairo_close_path(c);
    p.fill(col);
  } else if (name == "sound") {
    cairo_move_to(c, -0.38, -0.12); cairo_line_to(c, -0.2, -0.12); cairo_line_to(c, 0.02, -0.34);
    cairo_line_to(c, 0.02, 0.34); cairo_line_to(c, -0.2, 0.12); cairo_line_to(c, -0.38, 0.12);
    cairo_close_path(c); p.fill(col);
    for (double r : {0.18, 0.32}) {
      // Without a new sub-path the second arc would be joined to the end of the first by a
      // straight line.
      cairo_new_sub_path(c); cairo_arc(c, 0.04, 0, r, -0.9, 0.9);
    }
    p.stroke(col, lw * 0.9);
  } else if (name == "rules") {
    cairo_move_to(c, 0, -0.26);
    cairo_curve_to(c, -0.14, -0.36, -0.3, -0.36, -0.42, -0.3);
    cairo_line_to(c, -0.42, 0.32);
    cairo_curve_to(c, -0.3, 0.26, -0.14, 0.26, 0, 0.36);
    cairo_curve_to(c, 0.14, 0.26, 0.3, 0.26, 0.42, 0.32);
    cairo_line_to(c, 0.42, -0.3);
    cairo_curve_to(c, 0.3, -0.36, 0.14, -0.36, 0, -0.26);
    cairo_close_path(c);
    p.stroke(col, lw);
    cairo_move_to(c, 0, -0.26); cairo_line_to(c, 0, 0.36); p.stroke(col, lw * 0.8);
  } else if (name == "stats") {
    const double hs[] = {0.3, 0.55, 0.42, 0.75};
    // Bars stand on y 0.38, so each top is 0.38 minus its height: the last starts at x 0.23, y
    // -0.37.
    for (int i = 0; i < 4; ++i) p.roundedRect(-0.4 + i * 0.21, 0.38 - hs[i], 0.15, hs[i], 0.03);
    p.fill(col);
  } else if (name == "share") {
    const double pts[3][2] = {{0.26, -0.28}, {-0.26, 0}, {0.26, 0.28}};
    cairo_move_to(c, pts[0][0], pts[0][1]); cairo_line_to(c, pts[1][0], pts[1][1]);
    cairo_line_to(c, pts[2][0], pts[2][1]);
    p.stroke(col, lw * 0.9);
    for (auto& q : pts) p.circle(q[0], q[1], 0.12);
    p.fill(col);
  } else if (name == "rate") {
    p.star(0, 0.03, 0.46, 0.2, 5); p.fill(col);
  } else if (name == "mail") {
    p.roundedRect(-0.42, -0.28, 0.84, 0.56, 0.08); p.stroke(col, lw);
    cairo_move_to(c, -0.38, -0.22); cairo_line_to(c, 0, 0.06); cairo_line_to(c, 0.38, -0.22);
    p.stroke(col, lw);
  } else if (name == "close") {
    cairo_move_to(c, -0.26, -0.26); cairo_line_to(c, 0.26, 0.26);
    cairo_move_to(c, 0.26, -0.26); cairo_line_to(c, -0.26, 0.26);
    p.stroke(col, lw * 1.4);
  } else if (name == "back" || name == "next") {
    // Mirroring x turns the same chevron round: its corner moves from -0.16 to 0.16.
    if (name == "next") p.scaleBy(-1, 1);
    cairo_move_to(c, 0.14, -0.3); cairo_line_to(c, -0.16, 0); cairo_line_to(c, 0.14, 0.3);
    p.stroke(col, lw * 1.4);
  } else if (name == "notify") {
    cairo_move_to(c, -0.3, 0.2);
    cairo_curve_to(c, -0.22, 0.1, -0.24, -0.02, -0.24, -0.1);
    cairo_curve_to(c, -0.24, -0.26, -0.12, -0.36, 0, -0.36);
    cairo_curve_to(c, 0.12, -0.36, 0.24, -0.26, 0.24, -0.1);
    cairo_curve_to(c, 0.24, -0.02, 0.22, 0.1, 0.3, 0.2);
    cairo_close_path(c); p.fill(col);
    p.circle(0, 0.3, 0.08); p.fill(col);
  } else if (name == "hand") {
    // Open palm: four fingers and a thumb on a rounded palm.
    const double tops[4] = {-0.3, -0.4, -0.38, -0.3};
    for (int i = 0; i < 4; ++i) p.roundedRect(-0.2 + i * 0.13, tops[i], 0.11, 0.4, 0.055);
    p.roundedRect(-0.2, -0.05, 0.5, 0.45, 0.14);
    // Points are transformed as they are added, so the thumb stays tilted after the restore. One
    // fill for the whole hand keeps overlaps from showing when the colour is translucent.
    p.save(); p.translate(-0.22, 0.08); p.rotate(-0.6);
    p.roundedRect(-0.055, -0.24, 0.11, 0.3, 0.055);
    p.restore();
    p.fill(col);
  } else if (name == "orientation") {
    p.roundedRect(-0.16, -0.36, 0.32, 0.56, 0.06); p.stroke(col, lw);
    cairo_new_sub_path(c); cairo_arc(c, 0, 0, 0.44, 0.2, 1.3); p.stroke(col, lw * 0.8);
    // The arc ends at 1.3 radians, near (0.12, 0.42), and the head sits there pointing left and
    // slightly down to follow its curve.
    Arrowhead(p, 0.1, 0.43, M_PI - 0.2, 0.1, col);
  } else if (name == "lock") {
    cairo_new_sub_path(c); cairo_arc(c, 0, -0.08, 0.2, M_PI, 2 * M_PI);
    // The right leg runs on from the arc's end; the left one needs a move. Both reach y 0.02, just
    // under the body's top edge at 0.
    cairo_line_to(c, 0.2, 0.02); cairo_move_to(c, -0.2, 0.02); cairo_line_to(c, -0.2, -0.08);
    p.stroke(col, lw * 1.2);
    p.roundedRect(-0.32, 0.0, 0.64, 0.42, 0.08); p.fill(col);
  } else if (name == "check") {
    cairo_move_to(c, -0.3, 0.02); cairo_line_to(c, -0.08, 0.24); cairo_line_to(c, 0.32, -0.22);
    p.stroke(col, lw * 1.5);
  } else if (name == "question") {
    cairo_new_sub_path(c); cairo_arc(c, 0, -0.12, 0.17, M_PI * 1.1, M_PI * 2.25);
    cairo_line_to(c, 0, 0.12);
    p.stroke(col, lw * 1.5);
    cairo_new_sub_path(c); cairo_arc(c, 0, 0.3, 0.06, 0, 2 * M_PI); p.fill(col);
  } else if (name == "play") {
    cairo_move_to(c, -0.2, -0.32); cairo_line_to(c, 0.32, 0); cairo_line_to(c, -0.2, 0.32);
    cairo_close_path(c); p.fill(col);
  } else {
    // A name matching no branch isn't an error: it gets a spade.
    SuitShape::draw(p, Suit::Spade, 0, 0, 0.8, col, false);
  }
  p.restore();
}

}  // namespace tessaly
