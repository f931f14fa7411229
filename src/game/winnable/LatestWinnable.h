#pragma once
// Finds the latest position on the undo list that the solver shows winnable, counted in
// presses of the undo button. Winnability can only be lost along a game (a winnable
// position's predecessor is winnable too), so the search looks one, two, four … presses
// back until a position is winnable, then halves the gap to the latest one. Positions the
// cache already knows cost nothing; each one it does not know gets its own budget.

#include <atomic>
#include <optional>

#include "game/engine/SpiderTable.h"
#include "game/winnable/VerdictCache.h"
#include "solver/Solver.h"

namespace tessaly::winnable {

struct LatestWinnableResult {
  bool found = false;  // some position on the list is winnable
  int presses = 0;     // how many undo presses lead back to it (0: the table as it is)
  bool cancelled = false;
};

// `table` is a copy of the game's table with its undo list; `each` is the budget of every
// position searched (its cancel flag is set from `cancel`).
LatestWinnableResult FindLatestWinnable(SpiderTable table, bool unlimitedDealing,
                                        solver::Solver& solver, VerdictCache& cache,
                                        solver::Budget each, const std::atomic<bool>& cancel);

// The verdict of one position: from the cache, or a search within `budget` whose finished
// verdict goes into the cache. Nothing when the search was cancelled.
std::optional<Known> Decide(const solver::Position& position, solver::Solver& solver,
                            VerdictCache& cache, solver::Budget budget,
                            const std::atomic<bool>& cancel);

}  // namespace tessaly::winnable
