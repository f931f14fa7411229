#pragma once
// Decides whether a position can be played to a win. Short searches over the usually
// helpful moves look for a win first (best-first over single moves with few suits, over
// gains found by a short look-ahead with many); then a best-first search over every move,
// and finally a depth-first search with a fixed-size table, take the rest of the budget and
// can also prove that no line wins. A win is only reported after it replays to an empty
// table.

#include <cstdint>
#include <vector>

#include "solver/BestFirstSearch.h"
#include "solver/DepthFirstSearch.h"
#include "solver/Position.h"
#include "solver/ProgressSearch.h"
#include "solver/SearchClock.h"

namespace tessaly::solver {

enum class Verdict { Winnable, NotWinnable, Undecided };

// The status word the commands print: "winnable", "not winnable" or "undecided".
const char* VerdictText(Verdict verdict);

struct SolveResult {
  Verdict verdict = Verdict::Undecided;
  std::uint64_t nodes = 0;
  double seconds = 0.0;
  std::vector<Action> solution;  // the player's actions, when winnable
};

class Solver {
 public:
  static constexpr std::size_t kDefaultMemoryBytes = std::size_t{128} << 20;

  // `memoryBytes` is what one solver may hold at most, whatever the deal.
  explicit Solver(std::size_t memoryBytes = kDefaultMemoryBytes);

  // Decides whether the position can be played to a win within the budget.
  SolveResult Solve(const Position& start, const Budget& budget);
  // Whether the actions, applied one by one from the position, are legal and end in a win.
  static bool Replays(Position position, const std::vector<Action>& actions);

  enum class AttemptEnd { Won, Exhausted, OutOfMemory, OutOfBudget };
  // One win-finding attempt as Solve makes them, over the usually helpful moves only, so an
  // exhausted attempt proves nothing: best-first over single moves, or with `gains` over
  // the gains a short look-ahead finds. Stops at `share` of the clock's budget.
  AttemptEnd Attempt(const Position& start, bool gains, const ScoreWeights& weights,
                     std::size_t memoryBytes, double share, SearchClock& clock,
                     std::vector<Action>& solution);

 private:
  ProgressSearch progress_;
  BestFirstSearch bestFirst_;
  DepthFirstSearch depthFirst_;
};

}  // namespace tessaly::solver
