#pragma once
// The seventeen card backs: a white rim around a framed pattern, each with its own colour and
// motif, quiet enough to sit in a column of face-down cards.

#include "Painter.h"

namespace tessaly {

class CardBack {
 public:
  static constexpr int Count = 17;
  // Draws back `index` (0..16) at the card size of CardFace.
  static void draw(Painter& p, int index);
};

}  // namespace tessaly
