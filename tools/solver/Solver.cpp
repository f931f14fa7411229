#include "solver/Solver.h"

#include "platform/Log.h"

#include <algorithm>

namespace tessaly::solver {

namespace {

constexpr std::size_t kFirstAttemptBytes = std::size_t{1} << 20;
// Attempts grow to this and no further: many restarts with varied weights find more wins
// than a few large searches stuck on one bad ordering.
constexpr std::size_t kMostAttemptBytes = std::size_t{4} << 20;
// Two-suit deals that resist the first weights fall to some other set far sooner than to
// a larger search, so their attempts stay smaller still and come more often.
constexpr std::size_t kTwoSuitFirstAttemptBytes = std::size_t{1} << 19;
constexpr std::size_t kTwoSuitMostAttemptBytes = std::size_t{1} << 20;
// Shares of the budget by which the win-finding attempts, then the full best-first search,
// hand over to the next search. Proving a random deal lost rarely fits any budget, so
// finding gets most of it; small lost positions end the attempts early anyway.
constexpr double kFindShare = 0.9;
constexpr double kFullShare = 0.95;
// Moves the many-suit search looks ahead for a gain.
constexpr int kLookahead = 2;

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
    : progress_(memoryBytes - memoryBytes / 4),
      bestFirst_(memoryBytes - memoryBytes / 4),
      depthFirst_(memoryBytes / 4) {}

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
  const int suits = start.SuitsInPlay();
  const ScoreWeights base = ScoreWeights::ForSuits(suits);

  // Short attempts with different weights, each allowed more memory than the last up to a
  // cap: most deals fall to one of them quickly, and a stuck attempt is not waited on. They skip
  // moves that rarely help, so running out of positions proves nothing here.
  std::size_t memory = suits == 2 ? kTwoSuitFirstAttemptBytes : kFirstAttemptBytes;
  const std::size_t mostMemory = suits == 2 ? kTwoSuitMostAttemptBytes : kMostAttemptBytes;
  for (std::uint64_t attempt = 0; !won && !clock.PastShare(kFindShare); ++attempt) {
    ScoreWeights weights = ScoreWeights::Varied(base, attempt);
    bool spent = false;
    bool empty = false;
    if (suits >= 3) {
      ProgressSearch::Outcome outcome =
          progress_.Run(start, weights, kLookahead, memory, kFindShare, clock, solution);
      won = outcome == ProgressSearch::Outcome::Won;
      spent = outcome == ProgressSearch::Outcome::OutOfBudget;
      empty = outcome == ProgressSearch::Outcome::Exhausted;
      memory = std::min({memory * 2, kMostAttemptBytes, progress_.MemoryBytes()});
    } else {
      BestFirstSearch::Outcome outcome =
          bestFirst_.Run(start, weights, memory, kFindShare, true, clock, solution);
      won = outcome == BestFirstSearch::Outcome::Won;
      spent = outcome == BestFirstSearch::Outcome::OutOfBudget;
      empty = outcome == BestFirstSearch::Outcome::Exhausted;
      memory = std::min({memory + memory / 8, mostMemory, bestFirst_.MemoryBytes()});
    }
    if (spent || empty) break;
  }
  // Every move from here on: a search that runs out of positions proves a loss.
  if (!won && !clock.Spent()) {
    BestFirstSearch::Outcome outcome = bestFirst_.Run(
        start, base, bestFirst_.MemoryBytes(), kFullShare, false, clock, solution);
    won = outcome == BestFirstSearch::Outcome::Won;
    exhausted = outcome == BestFirstSearch::Outcome::Exhausted;
  }
  // What is left goes to the depth-first search, which can also prove a loss when the
  // positions do not fit in memory.
  if (!won && !exhausted && !clock.Spent()) {
    DepthFirstSearch::Outcome outcome = depthFirst_.Run(start, base, clock, solution);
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
