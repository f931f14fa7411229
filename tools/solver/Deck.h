#pragma once
// The 104-card two-deck set of each play mode (1, 2 or 4 suits), for building random deals.

#include <array>
#include <random>

#include "solver/Card.h"

namespace tessaly::solver {

using DealList = std::array<Card, 104>;  // entries in stock order, entry 0 the bottom card

class Deck {
 public:
  // True for the modes the game plays: 1, 2 and 4 suits.
  static bool IsMode(int mode);
  // The mode's cards in deck order (runs of ace to king, spades first).
  static DealList Cards(int mode);
  // A uniform random shuffle of the mode's cards; the same generator state gives the same
  // deal on every platform.
  static DealList Shuffled(int mode, std::mt19937_64& random);
};

}  // namespace tessaly::solver
