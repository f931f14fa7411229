#pragma once
// The pixels of a turned picture, worked out from its pixels at their drawn size (or larger):
// each pixel of the turned picture's box takes the smoothed colour of the picture at its
// place, only across the rows' covered spans, stored into a box of its own or blended over
// the screen's pixels.

#include <array>
#include <cstdint>
#include <utility>

#include "platform/Geometry.h"

namespace tessaly {

struct PixelsView {
  const std::uint32_t* argb = nullptr;  // width * height straight ARGB8888, row by row
  int width = 0;
  int height = 0;
  int stride = 0;  // pixels from one row to the next; 0: width
};

// The box, in screen pixels, that a picture over dest turned by angleDegrees clockwise about
// pivot (relative to dest's top-left) covers.
RectI TurnedBox(const RectF& dest, float angleDegrees, Vec2 pivot);

// Where on the screen a turned picture is sure to leave opaque pixels: its opaque parts (at
// most two) a picture pixel in from their edges, turned as the picture is.
class Cover {
 public:
  // Column spans [first, second) of a box row, at most two, in order and apart.
  struct Spans {
    std::pair<int, int> items[2]{};
    int count = 0;
    const std::pair<int, int>* begin() const { return items; }
    const std::pair<int, int>* end() const { return items + count; }
  };

  // Nothing covered.
  Cover() = default;
  // The cover of picture drawn over dest, turned; opaque parts are in the picture's pixels,
  // those of no width left out.
  static Cover Of(PixelsView picture, const RectF& dest, float angleDegrees, Vec2 pivot,
                  const std::array<RectI, 2>& opaque);

  // The columns of screen row y, within [first, last) of a box whose left edge is at boxX,
  // whose pixel centres lie inside the cover (relative to boxX).
  Spans Row(int y, int boxX, int first, int last) const;
  bool Empty() const { return count_ == 0; }

 private:
  using Quad = std::array<std::pair<double, double>, 4>;  // corners in order
  std::array<Quad, 2> quads_{};
  int count_ = 0;
};

// Fills box (its pixels row by row, rows `stride` pixels apart) with the turned picture; what
// the picture does not cover is transparent.
void TurnPixels(PixelsView picture, const RectF& dest, float angleDegrees, Vec2 pivot, const RectI& box,
                std::uint32_t* out, int stride);
// Blends the turned picture over box's pixels as SDL blends an untinted picture; what the
// picture does not cover, and what lies under hidden, stays as it was.
void BlendTurnedPixels(PixelsView picture, const RectF& dest, float angleDegrees, Vec2 pivot, const RectI& box,
                       std::uint32_t* out, int stride, const Cover& hidden = {});

}  // namespace tessaly
