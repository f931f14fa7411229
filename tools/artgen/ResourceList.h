#pragma once
// Registers every generated picture under its resource name.

#include "ArtCatalog.h"

namespace tessaly {

class ResourceList {
 public:
  // Pixels per design unit of the sprites (cards, buttons, plates...).
  static constexpr double SpriteScale = 3;
  static void addAll(ArtCatalog& catalog);
};

}  // namespace tessaly
