#pragma once
// The application icon for the desktop menu, the window and the package: two fanned cards on a
// rounded felt tile, drawn on a 256-unit square so every size comes from the same shapes.

#include "Painter.h"

namespace tessaly {

class AppIcon {
 public:
  static constexpr double Size = 256;
  // Pixel sizes installed into the icon theme.
  static constexpr int PixelSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

  static void draw(Painter& p);
};

}  // namespace tessaly
