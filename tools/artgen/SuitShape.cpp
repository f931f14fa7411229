/*
 * Builds suit outlines in a unit box around the origin and places them on the painter's context.
 * path() moves and scales that box and leaves the outline as the current path for the caller,
 * while draw() calls path() and then fills it flat or with a vertical gradient. The helpers only
 * append to the path, so several pieces can make up one suit.
 */
#include "SuitShape.h"

#include <cmath>

namespace tessaly {

namespace {

void Heart(cairo_t* c) {
  cairo_move_to(c, 0, 0.46);
  cairo_curve_to(c, -0.16, 0.28, -0.5, 0.06, -0.5, -0.19);
  cairo_curve_to(c, -0.5, -0.38, -0.37, -0.47, -0.25, -0.47);
  cairo_curve_to(c, -0.11, -0.47, -0.02, -0.38, 0, -0.27);
  cairo_curve_to(c, 0.02, -0.38, 0.11, -0.47, 0.25, -0.47);
  cairo_curve_to(c, 0.37, -0.47, 0.5, -0.38, 0.5, -0.19);
  cairo_curve_to(c, 0.5, 0.06, 0.16, 0.28, 0, 0.46);
  cairo_close_path(c);
}

// Adds a foot that runs from `top` down to a flat base at 0.5, as a subpath of its own.
void Stem(cairo_t* c, double top) {
  cairo_move_to(c, -0.035, top);
  cairo_curve_to(c, -0.05, 0.36, -0.12, 0.45, -0.21, 0.5);
  cairo_line_to(c, 0.21, 0.5);
  cairo_curve_to(c, 0.12, 0.45, 0.05, 0.36, 0.035, top);
  cairo_close_path(c);
}

void Spade(cairo_t* c) {
  cairo_move_to(c, 0, -0.5);
  cairo_curve_to(c, -0.14, -0.3, -0.5, -0.12, -0.5, 0.1);
  cairo_curve_to(c, -0.5, 0.27, -0.37, 0.35, -0.25, 0.35);
  cairo_curve_to(c, -0.14, 0.35, -0.06, 0.29, -0.035, 0.22);
  cairo_line_to(c, 0.035, 0.22);
  cairo_curve_to(c, 0.06, 0.29, 0.14, 0.35, 0.25, 0.35);
  cairo_curve_to(c, 0.37, 0.35, 0.5, 0.27, 0.5, 0.1);
  cairo_curve_to(c, 0.5, -0.12, 0.14, -0.3, 0, -0.5);
  cairo_close_path(c);
  // The stem starts at 0.2, slightly above the body's lower edge at 0.22, so the two overlap and
  // no gap shows between them.
  Stem(c, 0.2);
}

void Club(cairo_t* c) {
  const double r = 0.215;
  const double centres[3][2] = {{0, -0.26}, {-0.26, 0.08}, {0.26, 0.08}};
  for (auto& ctr : centres) {
    // Without a new subpath, cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(c);
    cairo_arc(c, ctr[0], ctr[1], r, 0, 2 * M_PI);
    cairo_close_path(c);
  }
  cairo_new_sub_path(c);
  cairo_arc(c, 0, 0.0, 0.13, 0, 2 * M_PI);
  cairo_close_path(c);
  Stem(c, 0.08);
}

void Diamond(cairo_t* c) {
  cairo_move_to(c, 0, -0.5);
  cairo_curve_to(c, 0.1, -0.32, 0.24, -0.15, 0.38, 0);
  cairo_curve_to(c, 0.24, 0.15, 0.1, 0.32, 0, 0.5);
  cairo_curve_to(c, -0.1, 0.32, -0.24, 0.15, -0.38, 0);
  cairo_curve_to(c, -0.24, -0.15, -0.1, -0.32, 0, -0.5);
  cairo_close_path(c);
}

}  // namespace

void SuitShape::path(Painter& p, Suit suit, double cx, double cy, double size) {
  cairo_t* c = p.cr();
  // Save and restore cover only the transform; Cairo does not restore the path, so the outline
  // survives for the caller. With size 40 at (100, 60), the heart's tip (0, 0.46) lands at (100,
  // 78.4).
  cairo_save(c);
  cairo_translate(c, cx, cy);
  cairo_scale(c, size, size);
  switch (suit) {
    case Suit::Spade: Spade(c); break;
    case Suit::Heart: Heart(c); break;
    case Suit::Club: Club(c); break;
    case Suit::Diamond: Diamond(c); break;
  }
  cairo_restore(c);
}

void SuitShape::draw(Painter& p, Suit suit, double cx, double cy, double size, const Rgba& color,
                     bool shaded) {
  // The club's circles overlap and turn the same way, so winding keeps their shared areas filled
  // where even-odd would cut them out. The rule stays set on the context afterwards.
  cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
  path(p, suit, cx, cy, size);
  if (shaded) {
    p.fillVertical(cy - size / 2, cy + size / 2, color.lighter(0.18), color.darker(0.12));
  } else {
    p.fill(color);
  }
}

const char* SuitShape::name(Suit suit) {
  switch (suit) {
    case Suit::Spade: return "spade";
    case Suit::Heart: return "heart";
    case Suit::Club: return "club";
    case Suit::Diamond: return "diamond";
  }
  return "";
}

}  // namespace tessaly
