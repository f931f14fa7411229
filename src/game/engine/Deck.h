#pragma once
// The 104-card deck of each play mode and the shuffle that turns it into a stock. The deal
// list the shuffle returns is what a replay plays again. A random deal is shuffled from a
// seed by a generator of our own, so the same seed gives the same deal on every machine and
// a deal code can name the deal by its seed.

#include <cstdint>
#include <functional>
#include <vector>

#include "records/CardReStart.h"

namespace tessaly {

class Deck {
 public:
  // A uniform integer in [0, upper).
  using RandomInt = std::function<int(int upper)>;

  // The mode's deck in building order: runs of ace to king, spades first. Modes other
  // than 2 and 4 build the one-suit deck.
  static std::vector<CardReStart> Init104Cards(int mode);

  // Draws cards at random out of the deck until it is empty; the result is the stock
  // bottom card first, which is also the deal list.
  static std::vector<CardReStart> Wash104Cards(std::vector<CardReStart> deck,
                                               const RandomInt& random);

  // Builds and shuffles the deck of a mode.
  static std::vector<CardReStart> RandomDeal(int mode, const RandomInt& random);

  // Builds the deck of a mode and shuffles it with SeededRandom(seed).
  static std::vector<CardReStart> SeededDeal(int mode, std::uint64_t seed);

  // A random source on the standard library's generator, seeded from the device.
  static RandomInt DefaultRandom();
  // A random source that gives the same numbers for the same seed everywhere.
  static RandomInt SeededRandom(std::uint64_t seed);
};

}  // namespace tessaly
