#pragma once
// The four card suits as vector paths, so pips stay crisp at any size.

#include "Painter.h"

namespace tessaly {

enum class Suit { Spade = 0, Heart = 1, Club = 2, Diamond = 3 };

class SuitShape {
 public:
  // Builds the suit's path centred on (cx, cy), `size` design units tall.
  static void path(Painter& p, Suit suit, double cx, double cy, double size);
  // Fills the suit with a soft top-light so pips do not look flat.
  static void draw(Painter& p, Suit suit, double cx, double cy, double size, const Rgba& color,
                   bool shaded = true);
  // Lower-case name as used in sprite names: spade, heart, club, diamond.
  static const char* name(Suit suit);
  static bool isRed(Suit suit) { return suit == Suit::Heart || suit == Suit::Diamond; }
};

}  // namespace tessaly
