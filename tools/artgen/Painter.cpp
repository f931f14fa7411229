/*
 * Wraps a cairo context it doesn't own. Path builders only add to the current path, and fills and
 * strokes paint it, consuming it unless asked to keep it. Shadows and grain leave vector drawing:
 * they fill an offscreen image the size of the target, then composite it under an identity matrix,
 * so the target must be an image surface. The text methods get their Pango layout from one helper,
 * so measured and drawn sizes agree, and anchoring goes by the ink box.
 */
#include "Painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tessaly {

Rgba Rgba::mix(const Rgba& o, double t) const {
  return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Rgba Hex(unsigned rgb, double alpha) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha};
}

Painter::Painter(cairo_t* cr, double scale) : cr_(cr), scale_(scale) {}

void Painter::roundedRect(double x, double y, double w, double h, double r) {
  // A radius over half the shorter side would make the corner arcs overlap: 10 by 4 with radius 6
  // is drawn with 2.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr_);
}

void Painter::circle(double cx, double cy, double r) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr_);
}

void Painter::star(double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr_);
  for (int i = 0; i < points * 2; ++i) {
    // Starts straight up and steps half a point at a time, outer and inner in turn; five points
    // give ten corners 36 degrees apart.
    double a = rotation - M_PI / 2 + i * M_PI / points;
    double rr = (i % 2 == 0) ? outer : inner;
    double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
    if (i == 0) cairo_move_to(cr_, x, y); else cairo_line_to(cr_, x, y);
  }
  cairo_close_path(cr_);
}

void Painter::fill(const Rgba& c, bool preserve) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
  preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
}

void Painter::stroke(const Rgba& c, double width, bool preserve) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
  cairo_set_line_width(cr_, width);
  preserve ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
}

void Painter::fillVertical(double y0, double y1, const Rgba& top, const Rgba& bottom,
                           bool preserve) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr_, p);
  preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  // The context holds its own reference, so this drops only ours.
  cairo_pattern_destroy(p);
}

void Painter::fillRadial(double cx, double cy, double r, const Rgba& inner, const Rgba& outer,
                         bool preserve) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr_, p);
  preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  cairo_pattern_destroy(p);
}

namespace {

// Three box passes approximate a Gaussian closely enough for shadows.
void BoxBlurA8(unsigned char* data, int w, int h, int stride, int radius) {
  if (radius < 1) return;
  // The running sum still reads unblurred values behind the current pixel, so results wait here
  // until the line is done.
  std::vector<int> line(std::max(w, h));
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      unsigned char* row = data + y * stride;
      int sum = 0;
      for (int x = -radius; x <= radius; ++x) sum += row[std::clamp(x, 0, w - 1)];
      for (int x = 0; x < w; ++x) {
        line[x] = sum / (2 * radius + 1);
        // Moves the window on by one, at the cost of one add and one subtract whatever the radius.
        // With radius 2, going from x 0 to 1 adds pixel 3 and drops pixel -2, which the clamp
        // reads as pixel 0.
        sum += row[std::min(x + radius + 1, w - 1)] - row[std::max(x - radius, 0)];
      }
      for (int x = 0; x < w; ++x) row[x] = static_cast<unsigned char>(line[x]);
    }
    for (int x = 0; x < w; ++x) {
      int sum = 0;
      for (int y = -radius; y <= radius; ++y) sum += data[std::clamp(y, 0, h - 1) * stride + x];
      for (int y = 0; y < h; ++y) {
        line[y] = sum / (2 * radius + 1);
        sum += data[std::min(y + radius + 1, h - 1) * stride + x] -
               data[std::max(y - radius, 0) * stride + x];
      }
      for (int y = 0; y < h; ++y) data[y * stride + x] = static_cast<unsigned char>(line[y]);
    }
  }
}

uint32_t Hash(uint32_t x) {
  x ^= x >> 16; x *= 0x7feb352d; x ^= x >> 15; x *= 0x846ca68b; x ^= x >> 16;
  return x;
}

}  // namespace

void Painter::softShadow(const std::function<void(Painter&)>& shape, double blur, double dx,
                         double dy, const Rgba& color) {
  cairo_surface_t* target = cairo_get_target(cr_);
  int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* mc = cairo_create(mask);
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  // Same matrix and size as the target, so the shape lands on the same pixels here.
  cairo_set_matrix(mc, &m);
  Painter mp(mc, scale_);
  // The mask keeps alpha only. An opaque source is set up front so a shape may call cairo_fill
  // without choosing a colour.
  cairo_set_source_rgba(mc, 0, 0, 0, 1);
  shape(mp);
  cairo_destroy(mc);
  cairo_surface_flush(mask);
  double bx = blur, by = 0;
  cairo_user_to_device_distance(cr_, &bx, &by);
  // Distances ignore translation, so this is the blur in pixels: 3 units at 2 pixels each make 6,
  // and 6 / 1.8 rounds to radius 3.
  int radius = static_cast<int>(std::lround(std::hypot(bx, by) / 1.8));
  BoxBlurA8(cairo_image_surface_get_data(mask), w, h, cairo_image_surface_get_stride(mask), radius);
  // The pixels were changed behind cairo's back, so it must be told before using the mask.
  cairo_surface_mark_dirty(mask);
  double ox = dx, oy = dy;
  cairo_user_to_device_distance(cr_, &ox, &oy);
  cairo_save(cr_);
  // Mask and offset are in pixels by now; the offset had to be converted before this line drops
  // the matrix.
  cairo_identity_matrix(cr_);
  cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
  cairo_mask_surface(cr_, mask, ox, oy);
  cairo_restore(cr_);
  cairo_surface_destroy(mask);
}

void Painter::grain(double amplitude, unsigned seed, double cell) {
  cairo_surface_t* target = cairo_get_target(cr_);
  int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  double cx = cell, cy = 0;
  cairo_user_to_device_distance(cr_, &cx, &cy);
  // Pixels per cell, at least 1 because the coordinates are divided by it.
  int step = std::max(1, static_cast<int>(std::lround(std::hypot(cx, cy))));
  cairo_surface_t* noise = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(noise);
  unsigned char* data = cairo_image_surface_get_data(noise);
  int stride = cairo_image_surface_get_stride(noise);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t v = Hash(seed * 0x9E3779B9u ^ Hash((x / step) * 73856093u ^ (y / step) * 19349663u));
      double n = (v & 0xffff) / 65535.0 * 2 - 1;
      // The size of the noise becomes alpha and its sign picks white or black. At amplitude 0.1
      // alpha stays at or below 25; an amplitude over 1 could spill out of its byte.
      auto a = static_cast<uint32_t>(std::abs(n) * amplitude * 255);
      uint32_t c = n > 0 ? a : 0;  // premultiplied white or black
      row[x] = (a << 24) | (c << 16) | (c << 8) | c;
    }
  }
  cairo_surface_mark_dirty(noise);
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_set_source_surface(cr_, noise, 0, 0);
  cairo_paint(cr_);
  cairo_restore(cr_);
  cairo_surface_destroy(noise);
}

namespace {

// Returns a layout the caller must unref. Hinting is off so glyph shapes and advances scale evenly
// with the picture.
PangoLayout* MakeLayout(cairo_t* cr, const std::string& utf8, const std::string& font,
                        double size, double letterSpacing) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), fo);
  // The layout caches what it took from its context and must hear of the new font options.
  pango_layout_context_changed(layout);
  cairo_font_options_destroy(fo);
  PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
  // An absolute size keeps the screen's dots per inch out of the result.
  pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  if (letterSpacing != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(
                                      static_cast<int>(letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_text(layout, utf8.c_str(), -1);
  return layout;
}

void PlaceLayout(cairo_t* cr, PangoLayout* layout, double x, double y, Align align) {
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  double ix = ink.x / double(PANGO_SCALE), iy = ink.y / double(PANGO_SCALE);
  double iw = ink.width / double(PANGO_SCALE), ih = ink.height / double(PANGO_SCALE);
  // The ink should begin at left, but drawing starts at the layout's origin, so the ink's own
  // offset comes off. Centred on x 100 with ink 40 wide and offset 2, left is 80 and the origin
  // 78.
  double left = align == Align::Left ? x : align == Align::Center ? x - iw / 2 : x - iw;
  cairo_move_to(cr, left - ix, y - ih / 2 - iy);
}

}  // namespace

void Painter::text(const std::string& utf8, const std::string& font, double size, double x,
                   double y, const Rgba& color, Align align, double letterSpacing) {
  PangoLayout* layout = MakeLayout(cr_, utf8, font, size, letterSpacing);
  PlaceLayout(cr_, layout, x, y, align);
  cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
  pango_cairo_show_layout(cr_, layout);
  g_object_unref(layout);
}

void Painter::measure(const std::string& utf8, const std::string& font, double size, double& w,
                      double& h, double letterSpacing) {
  PangoLayout* layout = MakeLayout(cr_, utf8, font, size, letterSpacing);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  w = ink.width / double(PANGO_SCALE);
  h = ink.height / double(PANGO_SCALE);
  g_object_unref(layout);
}

void Painter::textPath(const std::string& utf8, const std::string& font, double size, double x,
                       double y, Align align, double letterSpacing) {
  PangoLayout* layout = MakeLayout(cr_, utf8, font, size, letterSpacing);
  PlaceLayout(cr_, layout, x, y, align);
  // Adds the outlines to the current path and paints nothing; the caller fills or strokes them.
  pango_cairo_layout_path(cr_, layout);
  g_object_unref(layout);
}

}  // namespace tessaly
