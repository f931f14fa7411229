#pragma once
// Plain value types shared by the platform interfaces and the scene: points, sizes,
// rectangles and colours. Screen coordinates are pixels from the top-left corner, y down.

#include <cstdint>

namespace tessaly {

struct Vec2 {
  float x = 0;
  float y = 0;
};

struct SizeI {
  int width = 0;
  int height = 0;
  bool operator==(const SizeI&) const = default;
};

struct RectF {
  float x = 0;  // left
  float y = 0;  // top
  float w = 0;
  float h = 0;
};

struct RectI {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
};

}  // namespace tessaly
