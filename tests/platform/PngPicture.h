/*
 * Loads an image and converts it to one fixed pixel format, so At and Near can read channels the
 * same way whatever format the file had. When loading or converting fails, Loaded is false and
 * both sizes are 0, and At and Near must not be called.
 */
#pragma once
// A saved screenshot read back for pixel checks.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Geometry.h"

namespace tessaly {

class PngPicture {
 public:
  explicit PngPicture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~PngPicture() { SDL_FreeSurface(surface_); }
  PngPicture(const PngPicture&) = delete;
  PngPicture& operator=(const PngPicture&) = delete;

  bool Loaded() const { return surface_ != nullptr; }
  int Width() const { return surface_ ? surface_->w : 0; }
  int Height() const { return surface_ ? surface_->h : 0; }

  Color At(int x, int y) const {
    // The pitch counts bytes and may be larger than four times the width, so the row is found in
    // bytes before it is read as 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    // Alpha sits in the top byte: 0xFF00C800 becomes {0, 200, 0, 255}.
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
  }

  // Within 3/255 on every channel: renderers round differently.
  bool Near(int x, int y, Color expected, int tolerance = 3) const {
    const Color c = At(x, y);
    return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
           std::abs(c.b - expected.b) <= tolerance && std::abs(c.a - expected.a) <= tolerance;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

inline std::string Describe(Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a) + ")";
}

}  // namespace tessaly
