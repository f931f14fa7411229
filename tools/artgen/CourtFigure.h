#pragma once
// Drawn court figures: a king, queen or jack for each suit, each with its own headgear, hair,
// robe pattern and held object, in a double-ended, portrait or flat medallion form.

#include "Painter.h"
#include "SuitShape.h"

namespace tessaly {

struct CourtPalette {
  Rgba primary, secondary, accent, skin, ink, hair, light;
  bool flat = false;  // no gradients, for the flat style
};

enum class CourtMode { Double, Single, Medallion };

class CourtFigure {
 public:
  // The traditional palette of a suit's courts.
  static CourtPalette classicPalette(Suit suit);
  // Draws the court of `rank` (11 jack, 12 queen, 13 king) into the box (x, y, w, h).
  static void draw(Painter& p, int rank, Suit suit, const CourtPalette& pal, CourtMode mode,
                   double x, double y, double w, double h, const Rgba& suitColor);
};

}  // namespace tessaly
