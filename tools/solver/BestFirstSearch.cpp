/*
 * Searches by keeping a heap of untried actions and always taking the best-scored one. A queue
 * entry holds just a parent node and an action; the position is rebuilt from the parent's packed
 * bytes when the entry is popped, then stored as a node and expanded. Expand scores the children
 * and queues the unseen ones, and Trace follows parent links back to the start after a win. Run
 * sets up the shared vectors and the seen table, so the helpers depend on it.
 */
#include "solver/BestFirstSearch.h"

#include <algorithm>

namespace tessaly::solver {
namespace {

// This comes to 126 bytes, the room Full demands in packed_ before another position is stored.
constexpr std::size_t kMaxPacked = 2 + 10 * 2 + 104;
// Moves of every run length to every column, and a deal.
constexpr std::size_t kMaxActions = 10 * 9 * 13 + 1;

}  // namespace

// The seen table takes an eighth of the memory, 128 KiB of 1 MiB; Run divides what remains.
BestFirstSearch::BestFirstSearch(std::size_t memoryBytes)
    : memoryBytes_(memoryBytes), seen_(memoryBytes / 8) {}

bool BestFirstSearch::Full() const {
  // One more expansion must fit in what was reserved.
  return packed_.size() + kMaxPacked > packed_.capacity() || nodes_.size() >= nodes_.capacity() ||
         queue_.size() + kMaxActions > queue_.capacity();
}

std::uint32_t BestFirstSearch::Store(const Position& position, std::uint32_t parent,
                                     const Action& action) {
  // The offset is the size of packed_ before Pack appends to it, so the node must be made first.
  nodes_.push_back(Node{parent, static_cast<std::uint32_t>(packed_.size()), action});
  position.Pack(packed_);
  return static_cast<std::uint32_t>(nodes_.size() - 1);
}

bool BestFirstSearch::Expand(std::uint32_t node, Position& position) {
  position.LegalActions(scratch_, true, focused_);
  for (const Action& action : scratch_) {
    Position::Undo undo = position.Apply(action);
    bool won = position.IsWon();
    // Hash and score belong to the child, so both are taken before Revert. Children are marked
    // seen when queued, not when expanded, which keeps one position from being queued twice by
    // different routes.
    bool fresh = !won && seen_.Add(position.Hash(), false) == TranspositionTable::Insert::Added;
    int score = position.Score(weights_);
    position.Revert(undo);
    if (won) {
      winning_ = action;
      return true;
    }
    if (fresh) {
      // The growing order_ breaks ties: of two entries with equal scores, the one queued later is
      // popped first.
      queue_.push_back(Pending{score, order_++, node, action});
      std::push_heap(queue_.begin(), queue_.end());
    }
  }
  return false;
}

void BestFirstSearch::Trace(std::uint32_t node, std::vector<Action>& solution) const {
  solution.clear();
  // The winning action never became a node, so it is added separately. For start, a, b and then
  // win w, this collects w, b, a and reverses them; the start's placeholder action is left out.
  solution.push_back(winning_);
  for (; nodes_[node].parent != kNoParent; node = nodes_[node].parent) {
    solution.push_back(nodes_[node].action);
  }
  std::reverse(solution.begin(), solution.end());
}

BestFirstSearch::Outcome BestFirstSearch::Run(const Position& start, const ScoreWeights& weights,
                                              std::size_t memoryBytes, double share,
                                              bool focused, SearchClock& clock,
                                              std::vector<Action>& solution) {
  weights_ = weights;
  focused_ = focused;
  seen_.Clear(memoryBytes);
  packed_.clear();
  nodes_.clear();
  queue_.clear();
  order_ = 0;
  // Reserving ahead keeps the vectors from doubling past the limit; pages are only used
  // when touched.
  std::size_t rest = std::min(memoryBytes, memoryBytes_ - seen_.Bytes());
  // The shares are a half, a sixth and a third, which use up rest: 600 KiB splits into 300, 100
  // and 200.
  packed_.reserve(rest / 2);
  nodes_.reserve(rest / 6 / sizeof(Node));
  queue_.reserve(rest / 3 / sizeof(Pending));

  Outcome outcome = Outcome::Exhausted;
  Position position = start;
  if (position.IsWon()) {
    solution.clear();
    return Outcome::Won;
  }
  // Without this, a line leading back to the start would be queued as new.
  seen_.Add(position.Hash(), false);
  std::uint32_t node = Store(position, kNoParent, Action{});
  if (Expand(node, position)) {
    Trace(node, solution);
    outcome = Outcome::Won;
  }
  while (outcome == Outcome::Exhausted && !queue_.empty()) {
    // The share of the budget is checked only when the node count is a multiple of 1024.
    if (clock.Tick() || ((clock.Nodes() & 1023) == 0 && clock.PastShare(share))) {
      outcome = Outcome::OutOfBudget;
      break;
    }
    // Checked before popping, because the Store and Expand that follow must not make a vector
    // reallocate.
    if (Full()) {
      outcome = Outcome::OutOfMemory;
      break;
    }
    std::pop_heap(queue_.begin(), queue_.end());
    Pending next = queue_.back();
    queue_.pop_back();
    // Expanding reverts every action, so a child of the node just expanded needs no unpacking.
    if (next.parent != node) position.Unpack(&packed_[nodes_[next.parent].offset], start);
    position.Apply(next.action);
    node = Store(position, next.parent, next.action);
    if (Expand(node, position)) {
      Trace(node, solution);
      outcome = Outcome::Won;
    }
  }
  // Give the memory back before another search takes its turn.
  std::vector<std::uint8_t>().swap(packed_);
  // Clearing would keep the capacity; swapping with an empty temporary frees it.
  std::vector<Node>().swap(nodes_);
  std::vector<Pending>().swap(queue_);
  return outcome;
}

}  // namespace tessaly::solver
