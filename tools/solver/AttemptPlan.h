#pragma once
// The first win-finding attempts the solver makes, per number of suits: weight sets and
// attempt sizes chosen by `solver_plan` from solved random deals, so that together they
// decide the most deals in the fewest nodes. After them the solver goes on with small gain
// searches, with these weights once more and then at random.

#include <cstddef>
#include <vector>

#include "solver/ScoreWeights.h"

namespace tessaly::solver {

struct PlannedAttempt {
  ScoreWeights weights;
  std::size_t memoryBytes;
  bool gains;  // the gain search (Solver::Attempt); else best-first over single moves
};

// In the order they are tried; empty where no plan was made (one suit).
const std::vector<PlannedAttempt>& PlannedAttempts(int suits);

}  // namespace tessaly::solver
