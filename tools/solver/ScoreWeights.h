#pragma once
// How much each feature of a table is worth to the search's ordering. The searches try
// several sets of weights in turn: a line one set misses is often obvious to another.

#include <cstdint>

namespace tessaly::solver {

struct ScoreWeights {
  int collected = 1000;  // per suit collected
  int faceDown = 60;     // per face-down card (a cost)
  int run = 0;           // per squared length of each movable-looking run
  int unsuited = 10;     // per card on a one-higher card of another suit (a cost)
  int broken = 30;       // per card on a card that does not take it (a cost)
  int row = 350;         // per row dealt, so that dealing is not a loss in itself
  int empty = 100;       // per empty column
  int suited = 20;       // per card on the next higher card of its suit
  double spread = 1.0;   // Varied scales each weight by up to 2^spread either way
  // The gain search adds to each position's place in its queue a pseudo-random amount of
  // up to this much either way, drawn from the position's hash and `jitterSeed`: searches
  // with the same weights and other seeds break near-ties differently and take other lines.
  int jitter = 0;
  std::uint64_t jitterSeed = 0;

  // The defaults for a game of that many suits. With many suits a row dealt early buries
  // runs that are hard to rebuild, so dealing is left until nothing better is found.
  static ScoreWeights ForSuits(int suits);
  // A spread of `base` for restart `attempt` (0 gives `base` itself).
  static ScoreWeights Varied(const ScoreWeights& base, std::uint64_t attempt);
};

}  // namespace tessaly::solver
