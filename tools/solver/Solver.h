#pragma once
// Searches a position for a winning line: depth-first, best-looking action first, with a
// fixed-size table of seen positions and budgets in time and nodes. A win is only reported
// after it replays to an empty table; "not winnable" only when every line was exhausted.

#include <chrono>
#include <cstdint>
#include <vector>

#include "solver/Position.h"
#include "solver/TranspositionTable.h"

namespace tessaly::solver {

enum class Verdict { Winnable, NotWinnable, Undecided };

// The status word the commands print: "winnable", "not winnable" or "undecided".
const char* VerdictText(Verdict verdict);

struct Budget {
  double seconds = 10.0;     // 0 means no time limit
  std::uint64_t nodes = 0;   // 0 means no node limit
};

struct SolveResult {
  Verdict verdict = Verdict::Undecided;
  std::uint64_t nodes = 0;
  double seconds = 0.0;
  std::vector<Action> solution;  // the player's actions, when winnable
};

class Solver {
 public:
  static constexpr std::size_t kDefaultTableBytes = std::size_t{64} << 20;
  static constexpr int kMaxDepth = 4000;

  explicit Solver(std::size_t tableBytes = kDefaultTableBytes);

  // Decides whether the position can be played to a win within the budget.
  SolveResult Solve(const Position& start, const Budget& budget);
  // Whether the actions, applied one by one from the position, are legal and end in a win.
  static bool Replays(Position position, const std::vector<Action>& actions);

 private:
  struct Child {
    int score;
    Action action;
  };

  bool Search(int depth);
  bool OutOfBudget();

  TranspositionTable table_;
  Position position_;
  std::vector<Action> path_;
  std::vector<std::vector<Child>> children_;
  std::vector<Action> scratch_;
  Budget budget_;
  std::chrono::steady_clock::time_point started_;
  std::uint64_t nodes_ = 0;
  bool aborted_ = false;
  bool incomplete_ = false;
};

}  // namespace tessaly::solver
