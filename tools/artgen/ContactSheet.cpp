/*
 * Builds a grid of scaled pictures on one cairo image surface, writes it as a PNG and returns
 * whether that write succeeded. Names fill the grid row by row, each with its picture centred in a
 * box above a caption strip. A picture that cannot be read is logged and leaves its box blank,
 * without changing the result.
 */
#include "ContactSheet.h"

#include "Painter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace tessaly {

bool ContactSheet::write(const std::string& out, const std::string& root,
                         const std::vector<std::string>& names, int columns, int cellWidth,
                         int cellHeight, double maxZoom, unsigned background) {
  if (names.empty()) return false;
  const int label = 16, pad = 8;
  // Rounds up, so 10 names in 4 columns give (10 + 3) / 4 = 3 rows. The column count has to be at
  // least 1, as it divides here and below.
  int rows = static_cast<int>((names.size() + columns - 1) / columns);
  int w = columns * (cellWidth + pad) + pad, h = rows * (cellHeight + label + pad) + pad;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(sheet);
  Painter p(cr, 1);
  Rgba bg = Hex(background);
  cairo_set_source_rgb(cr, bg.r, bg.g, bg.b);
  cairo_paint(cr);
  for (size_t i = 0; i < names.size(); ++i) {
    int cx = pad + static_cast<int>(i % columns) * (cellWidth + pad);
    int cy = pad + static_cast<int>(i / columns) * (cellHeight + label + pad);
    std::string file = (std::filesystem::path(root) / (names[i] + ".png")).string();
    cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
      double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
      // The tighter side decides: a 184 x 264 picture in a 100 x 100 cell gets z = 0.379 and
      // becomes about 70 x 100.
      double z = std::min({cellWidth / iw, cellHeight / ih, maxZoom});
      cairo_save(cr);
      cairo_translate(cr, cx + (cellWidth - iw * z) / 2, cy + (cellHeight - ih * z) / 2);
      cairo_scale(cr, z, z);
      cairo_set_source_surface(cr, img, 0, 0);
      // The filter belongs to the source pattern, so it can only be set once the picture is the
      // source.
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
    } else {
      std::fprintf(stderr, "artgen: cannot read %s\n", file.c_str());
    }
    cairo_surface_destroy(img);
    // The caption drops any folders in the name, though the file path above keeps them.
    std::string shortName = std::filesystem::path(names[i]).filename().string();
    p.text(shortName, "DejaVu Sans", 11, cx + cellWidth / 2.0, cy + cellHeight + label / 2.0,
           bg.r + bg.g + bg.b > 1.5 ? Hex(0x202020) : Hex(0xE0E0E0));
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(sheet, out.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  return ok;
}

}  // namespace tessaly
