#pragma once
// How much each feature of a table is worth to the search's ordering. The searches try
// several sets of weights in turn: a line one set misses is often obvious to another.

#include <cstdint>

namespace tessaly::solver {

struct ScoreWeights {
  int collected = 1000;  // per suit collected
  int faceDown = 60;     // per face-down card (a cost)
  int run = 2;           // per squared length of each movable-looking run
  int unsuited = 10;     // per card on a one-higher card of another suit (a cost)
  int broken = 30;       // per card on a card that does not take it (a cost)
  int row = 270;         // per row dealt, so that dealing is not a loss in itself
  int empty = 30;        // per empty column

  // A spread of the defaults for restart `attempt` (0 gives the defaults).
  static ScoreWeights Varied(std::uint64_t attempt);
};

}  // namespace tessaly::solver
