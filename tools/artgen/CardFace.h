#pragma once
// Card faces of the five face styles: classic, large index, four-colour, flat and vintage.
// A face is 92 x 132 design units; the game shows it at that size in the big layout and at
// 66 x 95 in the small one, so the index band at the top stays inside the visible strip.

#include "Painter.h"
#include "SuitShape.h"

namespace tessaly {

class CardFace {
 public:
  static constexpr double Width = 92;
  static constexpr double Height = 132;
  static constexpr double Radius = 6.5;
  static constexpr int StyleCount = 5;

  // Draws face style `style` (1..5) of `number` (1 ace .. 13 king) at the origin.
  static void draw(Painter& p, int style, Suit suit, int number);
  // The ink colour a suit takes in a style.
  static Rgba suitColor(int style, Suit suit);
};

}  // namespace tessaly
