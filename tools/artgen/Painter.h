#pragma once
// Thin helpers over a cairo context for the shapes every picture needs: rounded boxes,
// gradients, soft shadows, procedural grain and text. Coordinates are in the picture's
// design units; the painter's scale maps them to pixels.

#include <cairo.h>

#include <functional>
#include <string>

namespace tessaly {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
  Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
  Rgba mix(const Rgba& o, double t) const;
  Rgba lighter(double t) const { return mix({1, 1, 1, a}, t); }
  Rgba darker(double t) const { return mix({0, 0, 0, a}, t); }
};

// 0xRRGGBB with an optional alpha.
Rgba Hex(unsigned rgb, double alpha = 1.0);

enum class Align { Left, Center, Right };

class Painter {
 public:
  // Wraps an existing context; `scale` is pixels per design unit.
  Painter(cairo_t* cr, double scale);

  cairo_t* cr() const { return cr_; }
  double scale() const { return scale_; }

  // Path helpers (they only build the path).
  void roundedRect(double x, double y, double w, double h, double r);
  void circle(double cx, double cy, double r);
  void star(double cx, double cy, double outer, double inner, int points, double rotation = 0);

  // Fill helpers that keep the current path when `preserve` is set.
  void fill(const Rgba& c, bool preserve = false);
  void stroke(const Rgba& c, double width, bool preserve = false);
  void fillVertical(double y0, double y1, const Rgba& top, const Rgba& bottom, bool preserve = false);
  void fillRadial(double cx, double cy, double r, const Rgba& inner, const Rgba& outer,
                  bool preserve = false);

  // Draws whatever `shape` paints into a blurred offscreen copy tinted `color`, offset by
  // (dx, dy) design units, then composites it here: a soft drop shadow or a glow.
  void softShadow(const std::function<void(Painter&)>& shape, double blur, double dx, double dy,
                  const Rgba& color);

  // Overlays deterministic grain over the current clip: amplitude 0..1, cell in design units.
  void grain(double amplitude, unsigned seed, double cell = 1.0);

  // Text with Pango. `font` is a Pango description without size; size is the em height in
  // design units. (x, y) is the anchor of the ink box: horizontal by `align`, vertical centre.
  void text(const std::string& utf8, const std::string& font, double size, double x, double y,
            const Rgba& color, Align align = Align::Center, double letterSpacing = 0);
  // Ink width and height of a text in design units.
  void measure(const std::string& utf8, const std::string& font, double size, double& w,
               double& h, double letterSpacing = 0);
  // Text as a path (for outlines and gradients), anchored like `text`.
  void textPath(const std::string& utf8, const std::string& font, double size, double x,
                double y, Align align = Align::Center, double letterSpacing = 0);

  void save() { cairo_save(cr_); }
  void restore() { cairo_restore(cr_); }
  void translate(double x, double y) { cairo_translate(cr_, x, y); }
  void rotate(double a) { cairo_rotate(cr_, a); }
  void scaleBy(double sx, double sy) { cairo_scale(cr_, sx, sy); }

 private:
  cairo_t* cr_;
  double scale_;
};

}  // namespace tessaly
