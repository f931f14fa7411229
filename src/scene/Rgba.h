#pragma once
// Colour with alpha as four floats from 0 to 1, the form game code and colour tweens use.
// Converted to 8-bit platform colours only when drawing.

#include <algorithm>
#include <cmath>

#include "platform/Geometry.h"

namespace tessaly {

struct Rgba {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // 8-bit colour with each channel clamped to 0..255.
  Color ToColor() const {
    auto byte = [](float v) {
      return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(r), byte(g), byte(b), byte(a)};
  }
  friend bool operator==(const Rgba& x, const Rgba& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
};

}  // namespace tessaly
