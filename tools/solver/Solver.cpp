#include "solver/Solver.h"

#include "platform/Log.h"

#include <algorithm>

namespace tessaly::solver {

namespace {

constexpr std::size_t kFirstAttemptBytes = std::size_t{1} << 20;
constexpr double kBestFirstShare = 0.8;

}  // namespace

const char* VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Winnable:
      return "winnable";
    case Verdict::NotWinnable:
      return "not winnable";
    case Verdict::Undecided:
      return "undecided";
  }
  return "undecided";
}

Solver::Solver(std::size_t memoryBytes)
    : bestFirst_(memoryBytes - memoryBytes / 4), depthFirst_(memoryBytes / 4) {}

bool Solver::Replays(Position position, const std::vector<Action>& actions) {
  for (const Action& action : actions) {
    if (!position.IsLegal(action)) return false;
    position.Apply(action);
  }
  return position.IsWon();
}

SolveResult Solver::Solve(const Position& start, const Budget& budget) {
  SearchClock clock(budget);
  std::vector<Action> solution;
  bool won = false;
  bool exhausted = false;

  // Short best-first attempts with different weights, each allowed more memory than the
  // last: most deals fall to one of them quickly, and a stuck attempt is not waited on.
  std::size_t memory = kFirstAttemptBytes;
  for (std::uint64_t attempt = 0; !won && !exhausted; ++attempt) {
    if (clock.PastShare(kBestFirstShare)) break;
    BestFirstSearch::Outcome outcome = bestFirst_.Run(
        start, ScoreWeights::Varied(attempt), memory, kBestFirstShare, clock, solution);
    won = outcome == BestFirstSearch::Outcome::Won;
    exhausted = outcome == BestFirstSearch::Outcome::Exhausted;
    if (outcome == BestFirstSearch::Outcome::OutOfBudget) break;
    memory = std::min(memory + memory / 8, bestFirst_.MemoryBytes());
  }
  // The rest of the budget goes to the depth-first search, which can also prove a loss
  // when the positions do not fit in memory.
  if (!won && !exhausted && !clock.Spent()) {
    DepthFirstSearch::Outcome outcome = depthFirst_.Run(start, ScoreWeights{}, clock, solution);
    won = outcome == DepthFirstSearch::Outcome::Won;
    exhausted = outcome == DepthFirstSearch::Outcome::Exhausted;
  }

  SolveResult result;
  result.nodes = clock.Nodes();
  result.seconds = clock.Elapsed();
  if (won && Replays(start, solution)) {
    result.verdict = Verdict::Winnable;
    result.solution = std::move(solution);
  } else if (won) {
    Log("solver: a found solution did not replay; reporting the deal undecided");
  } else if (exhausted) {
    result.verdict = Verdict::NotWinnable;
  }
  return result;
}

}  // namespace tessaly::solver
