#pragma once
// Best-first search over positions that made progress. Expanding a position runs a short
// depth-first look-ahead over the usually helpful moves and takes as successors the first
// positions along each line that score better than where it started, so the few
// rearranging moves a gain needs (a run parked in an empty column and brought back, say)
// are one step of the search instead of a valley it has to climb out of. Finds wins; it
// never proves that there is none.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/Position.h"
#include "solver/SearchClock.h"
#include "solver/TranspositionTable.h"

namespace tessaly::solver {

class ProgressSearch {
 public:
  enum class Outcome { Won, Exhausted, OutOfMemory, OutOfBudget };

  // `memoryBytes` bounds the stored positions, the queue and the table of seen positions.
  explicit ProgressSearch(std::size_t memoryBytes);

  // Searches from `start` ordered by `weights`, looking `lookahead` moves ahead, in at most
  // `memoryBytes` (capped by the constructor's) and until `share` of the clock's budget is
  // used. On a win `solution` holds the actions.
  Outcome Run(const Position& start, const ScoreWeights& weights, int lookahead,
              std::size_t memoryBytes, double share, SearchClock& clock,
              std::vector<Action>& solution);
  std::size_t MemoryBytes() const { return memoryBytes_; }
  // After a run that did not win: the line to the furthest position it expanded, and how
  // far that is (Progress).
  const std::vector<Action>& FurthestLine() const { return furthestLine_; }
  int FurthestProgress() const { return furthestProgress_; }
  // How far a position is on the way to a win, the same whatever the search's weights.
  static int Progress(const Position& position);

 private:
  static constexpr std::uint32_t kNoParent = 0xffffffff;

  struct Node {
    std::uint32_t parent;
    std::uint32_t packed;   // offset of the packed position
    std::uint32_t actions;  // offset of the actions that led here from the parent
    std::uint16_t count;    // how many
  };
  struct Pending {
    int score;
    std::uint32_t order;  // later first among equal scores: follow the newest line
    std::uint32_t parent;
    std::uint32_t actions;
    std::uint16_t count;
    bool operator<(const Pending& other) const {
      return score != other.score ? score < other.score : order < other.order;
    }
  };

  // Queues the gains reachable from the node's position; true on a win.
  bool Expand(std::uint32_t node);
  bool LookAhead(std::uint32_t node, int depth);
  // Queues the line to here as a gain of `node`, ordered by `score` and the weights' jitter.
  void Queue(std::uint32_t node, int score, std::uint64_t hash);
  // The line to the node's position, then the look-ahead's current line.
  void Trace(std::uint32_t node, std::vector<Action>& solution) const;
  void TraceNode(std::uint32_t node, std::vector<Action>& line) const;
  bool Full() const;

  std::size_t memoryBytes_;
  TranspositionTable seen_;
  TranspositionTable local_;
  std::vector<std::uint8_t> packed_;
  std::vector<Node> nodes_;
  std::vector<Pending> queue_;
  std::vector<Action> actions_;
  std::vector<std::vector<Action>> moves_;  // per look-ahead depth
  std::vector<Action> line_;                // the look-ahead's current line
  Position position_;
  ScoreWeights weights_;
  SearchClock* clock_ = nullptr;
  int lookahead_ = 0;
  int rootScore_ = 0;
  std::uint32_t order_ = 0;
  bool won_ = false;
  std::uint32_t furthest_ = 0;
  int furthestProgress_ = 0;
  std::vector<Action> furthestLine_;
};

}  // namespace tessaly::solver
