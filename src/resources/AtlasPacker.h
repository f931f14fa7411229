#pragma once
// Places pictures on atlas pages in shelves (rows of pictures of falling height). Each
// picture keeps a one-pixel ring around it that repeats its edge, so filtered drawing never
// picks up a neighbour.

#include <vector>

#include "platform/Geometry.h"

namespace tessaly {

class AtlasPacker {
 public:
  // Pages stay within what every renderer accepts.
  static constexpr int kMaxPageSide = 4096;
  // Pixels of edge ring on each side of a picture.
  static constexpr int kPadding = 1;

  struct Placement {
    int page = -1;  // -1: too large for a page, give it a texture of its own
    RectI rect;     // where the picture's own pixels go (inside its ring)
  };
  struct Layout {
    std::vector<Placement> placements;  // one per input size, in input order
    std::vector<SizeI> pages;           // each page trimmed to what it uses
  };

  // Lays out pictures of the given sizes on as few pages as the shelves allow.
  static Layout Pack(const std::vector<SizeI>& sizes, int maxPageSide = kMaxPageSide);
};

}  // namespace tessaly
