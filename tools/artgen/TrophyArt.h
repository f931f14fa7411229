#pragma once
// Crowns for won daily challenges and the win panel, and the month cups.

#include "Painter.h"

namespace tessaly {

enum class Metal { Gold, Silver, Bronze, Gray };

class TrophyArt {
 public:
  // A jewelled crown filling w x h; `laurel` adds a wreath, `rays` a glow behind it.
  static void crown(Painter& p, double w, double h, Metal metal, bool laurel, bool rays);
  // A month cup; Metal::Gray draws the empty outline of a cup not yet earned.
  static void cup(Painter& p, double w, double h, Metal metal);
};

}  // namespace tessaly
