#pragma once
// Best-first search: always expands the most promising position seen so far, so an early
// poor choice is left behind as soon as something else looks better. Expanded positions are
// kept packed within a memory limit; running out of it ends the search undecided.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/Position.h"
#include "solver/SearchClock.h"
#include "solver/TranspositionTable.h"

namespace tessaly::solver {

class BestFirstSearch {
 public:
  enum class Outcome { Won, Exhausted, OutOfMemory, OutOfBudget };

  // `memoryBytes` bounds the packed positions, the queue and the table of seen positions.
  explicit BestFirstSearch(std::size_t memoryBytes);

  // Searches from `start` ordered by `weights`, in at most `memoryBytes` (capped by the
  // constructor's) and until `share` of the clock's budget is used. On a win `solution`
  // holds the actions.
  // With `focused` only the actions that usually help are tried, and an exhausted search
  // proves nothing.
  Outcome Run(const Position& start, const ScoreWeights& weights, std::size_t memoryBytes,
              double share, bool focused, SearchClock& clock, std::vector<Action>& solution);
  std::size_t MemoryBytes() const { return memoryBytes_; }

 private:
  static constexpr std::uint32_t kNoParent = 0xffffffff;

  struct Node {
    std::uint32_t parent;
    std::uint32_t offset;  // of the packed position
    Action action;         // that led here from the parent
  };
  struct Pending {
    int score;
    std::uint32_t order;  // later first among equal scores: follow the newest line
    std::uint32_t parent;
    Action action;
    bool operator<(const Pending& other) const {
      return score != other.score ? score < other.score : order < other.order;
    }
  };

  std::uint32_t Store(const Position& position, std::uint32_t parent, const Action& action);
  // Queues every unseen successor; true when one of them is a win.
  bool Expand(std::uint32_t node, Position& position);
  void Trace(std::uint32_t node, std::vector<Action>& solution) const;
  bool Full() const;

  std::size_t memoryBytes_;
  TranspositionTable seen_;
  std::vector<std::uint8_t> packed_;
  std::vector<Node> nodes_;
  std::vector<Pending> queue_;
  std::vector<Action> scratch_;
  std::uint32_t order_ = 0;
  ScoreWeights weights_;
  bool focused_ = false;
  Action winning_;
};

}  // namespace tessaly::solver
