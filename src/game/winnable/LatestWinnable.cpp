#include "game/winnable/LatestWinnable.h"

#include <algorithm>
#include <vector>

#include "game/winnable/TablePosition.h"

namespace tessaly::winnable {

std::optional<Known> Decide(const solver::Position& position, solver::Solver& solver,
                            VerdictCache& cache, solver::Budget budget,
                            const std::atomic<bool>& cancel) {
  const std::string identity = position.Identity();
  if (std::optional<Known> known = cache.Find(identity)) return known;
  budget.cancel = &cancel;
  solver::SolveResult result = solver.Solve(position, budget);
  // A cancelled search says nothing about the position.
  if (cancel.load()) return std::nullopt;
  cache.Put(position, result);
  return cache.Find(identity);
}

LatestWinnableResult FindLatestWinnable(SpiderTable table, bool unlimitedDealing,
                                        solver::Solver& solver, VerdictCache& cache,
                                        solver::Budget each, const std::atomic<bool>& cancel) {
  // positions[k]: the table after k presses, made as the search reaches them.
  std::vector<solver::Position> positions{ToSolverPosition(table, unlimitedDealing)};
  auto reach = [&](int presses) {
    while (static_cast<int>(positions.size()) <= presses && UndoOnePress(table)) {
      positions.push_back(ToSolverPosition(table, unlimitedDealing));
    }
    return std::min(presses, static_cast<int>(positions.size()) - 1);
  };
  LatestWinnableResult result;
  // 1 winnable, 0 not shown winnable, -1 cancelled.
  auto winnable = [&](int presses) {
    std::optional<Known> known =
        Decide(positions[static_cast<std::size_t>(presses)], solver, cache, each, cancel);
    if (!known) return -1;
    return known->verdict == solver::Verdict::Winnable ? 1 : 0;
  };

  int notShown = -1;  // the latest position known not to be shown winnable
  int shown = -1;     // the earliest position shown winnable so far
  for (int step = 0;; step = step == 0 ? 1 : step * 2) {
    const int presses = reach(step);
    const int answer = winnable(presses);
    if (answer < 0) return {false, 0, true};
    if (answer == 1) {
      shown = presses;
      break;
    }
    notShown = presses;
    if (presses < step) break;  // the start of the game was looked at
  }
  if (shown < 0) return result;
  while (shown - notShown > 1) {
    const int middle = notShown + (shown - notShown) / 2;
    const int answer = winnable(middle);
    if (answer < 0) return {false, 0, true};
    (answer == 1 ? shown : notShown) = middle;
  }
  result.found = true;
  result.presses = shown;
  return result;
}

}  // namespace tessaly::winnable
