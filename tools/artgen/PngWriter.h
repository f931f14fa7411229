#pragma once
// Writes a cairo picture to a PNG the way the game reads fastest: no row filters (our flat,
// drawn pictures compress as well without them, and unfiltered rows decode about twice as
// fast). Pixels come out as cairo's own writer gives them: straight alpha, RGB when opaque.

#include <cairo.h>

#include <filesystem>
#include <string>

namespace tessaly {

class PngWriter {
 public:
  // Writes an ARGB32 image surface; false with the reason when it cannot.
  static bool Write(cairo_surface_t* surface, const std::filesystem::path& file, std::string& error);
};

}  // namespace tessaly
