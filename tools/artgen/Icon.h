#pragma once
// Line-art glyphs for buttons and panels, drawn as filled and stroked paths.

#include "Painter.h"

#include <string>

namespace tessaly {

class Icon {
 public:
  // Draws glyph `name` centred at (cx, cy) inside a square of `size` units.
  // Known names: newgame undo hint settings style daily home sound rules stats share rate mail
  // close back next notify hand orientation lock check deal play.
  static void draw(Painter& p, const std::string& name, double cx, double cy, double size,
                   const Rgba& color);
};

}  // namespace tessaly
