#pragma once
// Plain value types shared by the platform interfaces and the scene: points, sizes,
// rectangles and colours. Screen coordinates are pixels from the top-left corner, y down.

#include <algorithm>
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

// The part two rectangles share; all zero when they share none.
inline RectI Intersection(const RectI& a, const RectI& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return x1 > x0 && y1 > y0 ? RectI{x0, y0, x1 - x0, y1 - y0} : RectI{};
}

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
};

}  // namespace tessaly
