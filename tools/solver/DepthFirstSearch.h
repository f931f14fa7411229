#pragma once
// Depth-first search over every legal line, best-looking action first, remembering seen
// positions in a fixed-size table. It can prove that no line wins: when it ends without a
// win, without hitting its depth limit and within budget, every reachable position was seen.

#include <vector>

#include "solver/Position.h"
#include "solver/SearchClock.h"
#include "solver/TranspositionTable.h"

namespace tessaly::solver {

class DepthFirstSearch {
 public:
  enum class Outcome { Won, Exhausted, Incomplete, OutOfBudget };
  static constexpr int kMaxDepth = 4000;

  explicit DepthFirstSearch(std::size_t tableBytes);

  // Searches from `start` ordered by `weights`; on a win `solution` holds the actions.
  Outcome Run(const Position& start, const ScoreWeights& weights, SearchClock& clock,
              std::vector<Action>& solution);

 private:
  struct Child {
    int score;
    Action action;
  };

  bool Search(int depth);

  TranspositionTable table_;
  Position position_;
  std::vector<Action> path_;
  std::vector<std::vector<Child>> children_;
  std::vector<Action> scratch_;
  SearchClock* clock_ = nullptr;
  ScoreWeights weights_;
  bool incomplete_ = false;
};

}  // namespace tessaly::solver
