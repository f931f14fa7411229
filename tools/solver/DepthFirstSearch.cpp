/*
 * Walks the game tree recursively on one shared position, applying an action before each deeper
 * call and reverting it afterwards. Run resets the state and starts Search; path_ holds the
 * actions from the start to the current position. Search returns false both for a finished subtree
 * and for an aborted one, so Run looks at the clock and incomplete_ to tell a proof from a search
 * cut short.
 */
#include "solver/DepthFirstSearch.h"

#include <algorithm>

namespace tessaly::solver {
namespace {

// A deal is tried after the moves that improve the table and before those that only
// rearrange it; the order never changes what an exhausted search proves.
constexpr int kDealBias = 1;

}  // namespace

DepthFirstSearch::DepthFirstSearch(std::size_t tableBytes) : table_(tableBytes) {}

DepthFirstSearch::Outcome DepthFirstSearch::Run(const Position& start,
                                                const ScoreWeights& weights, SearchClock& clock,
                                                std::vector<Action>& solution) {
  weights_ = weights;
  clock_ = &clock;
  position_ = start;
  path_.clear();
  incomplete_ = false;
  table_.Clear();
  table_.Add(position_.Hash(), true);
  if (Search(0)) {
    solution = path_;
    return Outcome::Won;
  }
  if (clock.Spent()) return Outcome::OutOfBudget;
  return incomplete_ ? Outcome::Incomplete : Outcome::Exhausted;
}

bool DepthFirstSearch::Search(int depth) {
  if (position_.IsWon()) return true;
  if (clock_->Tick()) return false;
  // This bounds the recursion, and the flag keeps the result from being reported as Exhausted.
  if (depth >= kMaxDepth) {
    incomplete_ = true;
    return false;
  }
  if (children_.size() <= static_cast<size_t>(depth)) children_.resize(depth + 1);

  position_.LegalActions(scratch_, true);
  int here = position_.Score(weights_);
  std::vector<Child>& children = children_[depth];
  children.clear();
  for (const Action& action : scratch_) {
    if (action.kind == Action::Kind::Deal) {
      // The deal is scored without applying it. If the table scores 50, the deal gets 51: a move
      // reaching 52 goes first, one staying at 50 goes after.
      children.push_back({here + kDealBias, action});
      continue;
    }
    Position::Undo undo = position_.Apply(action);
    // This filter only saves work. An earlier sibling's subtree may still reach the same position,
    // so the table is asked again below.
    if (!table_.Contains(position_.Hash())) children.push_back({position_.Score(weights_), action});
    position_.Revert(undo);
  }
  std::stable_sort(children.begin(), children.end(),
                   [](const Child& a, const Child& b) { return a.score > b.score; });

  // Index access: deeper calls may grow children_ and move this vector's storage.
  for (size_t i = 0; i < children_[depth].size(); ++i) {
    Action action = children_[depth][i].action;
    Position::Undo undo = position_.Apply(action);
    std::uint64_t hash = position_.Hash();
    TranspositionTable::Insert added = table_.Add(hash, true);
    if (added != TranspositionTable::Insert::Added) {
      // A position already seen loses nothing, but one that found no room is skipped unexplored,
      // so exhaustion would prove nothing.
      if (added == TranspositionTable::Insert::Full) incomplete_ = true;
      position_.Revert(undo);
      continue;
    }
    path_.push_back(action);
    // Returns without popping, so path_ still holds the whole winning line for Run to copy.
    if (Search(depth + 1)) return true;
    path_.pop_back();
    // The subtree is done and its position leaves the current path, so the entry no longer needs
    // its pin.
    table_.Unpin(hash);
    position_.Revert(undo);
    if (clock_->Spent()) return false;
  }
  return false;
}

}  // namespace tessaly::solver
