#pragma once
// The 104-card two-deck set of each play mode (1, 2 or 4 suits). Used to build random deals
// and to check that a deal text holds exactly the cards its mode plays with.

#include <array>
#include <optional>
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
  // How many copies of a card the mode's deck holds (0 when the suit is not played).
  static int Copies(int mode, Card card);
  // A uniform random shuffle of the mode's cards; the same generator state gives the same
  // deal on every platform.
  static DealList Shuffled(int mode, std::mt19937_64& random);
  // The mode a deal's suits point to: only spades 1, spades and hearts 2, anything else 4.
  static int GuessMode(const DealList& deal);
  // Index of the first entry that breaks the mode's set (a surplus copy), or nullopt when the
  // deal is exactly the mode's 104 cards.
  static std::optional<int> FirstMismatch(int mode, const DealList& deal);
};

}  // namespace tessaly::solver
