#include "solver/Solver.h"

#include <algorithm>

namespace tessaly::solver {
namespace {

// A deal is tried after the moves that improve the table and before those that only
// rearrange it; the order never changes what an exhausted search proves.
constexpr int kDealBias = -1;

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

Solver::Solver(std::size_t tableBytes) : table_(tableBytes) {}

bool Solver::Replays(Position position, const std::vector<Action>& actions) {
  for (const Action& action : actions) {
    if (!position.IsLegal(action)) return false;
    position.Apply(action);
  }
  return position.IsWon();
}

SolveResult Solver::Solve(const Position& start, const Budget& budget) {
  started_ = std::chrono::steady_clock::now();
  budget_ = budget;
  position_ = start;
  path_.clear();
  nodes_ = 0;
  aborted_ = false;
  incomplete_ = false;
  table_.Clear();
  table_.AddPinned(position_.Hash());

  bool won = Search(0);
  SolveResult result;
  result.nodes = nodes_;
  result.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  if (won && Replays(start, path_)) {
    result.verdict = Verdict::Winnable;
    result.solution = path_;
  } else if (!won && !aborted_ && !incomplete_) {
    result.verdict = Verdict::NotWinnable;
  }
  return result;
}

bool Solver::OutOfBudget() {
  if (budget_.nodes != 0 && nodes_ >= budget_.nodes) return true;
  if (budget_.seconds > 0 && (nodes_ & 1023) == 0) {
    double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    if (spent >= budget_.seconds) return true;
  }
  return false;
}

bool Solver::Search(int depth) {
  if (position_.IsWon()) return true;
  ++nodes_;
  if (OutOfBudget()) {
    aborted_ = true;
    return false;
  }
  if (depth >= kMaxDepth) {
    incomplete_ = true;
    return false;
  }
  if (children_.size() <= static_cast<size_t>(depth)) children_.resize(depth + 1);

  position_.LegalActions(scratch_, true);
  int here = position_.Score();
  std::vector<Child>& children = children_[depth];
  children.clear();
  for (const Action& action : scratch_) {
    if (action.kind == Action::Kind::Deal) {
      children.push_back({here + kDealBias, action});
      continue;
    }
    Position::Undo undo = position_.Apply(action);
    if (!table_.Contains(position_.Hash())) children.push_back({position_.Score(), action});
    position_.Revert(undo);
  }
  std::stable_sort(children.begin(), children.end(),
                   [](const Child& a, const Child& b) { return a.score > b.score; });

  // Index access: deeper calls may grow children_ and move this vector's storage.
  for (size_t i = 0; i < children_[depth].size(); ++i) {
    Action action = children_[depth][i].action;
    Position::Undo undo = position_.Apply(action);
    std::uint64_t hash = position_.Hash();
    TranspositionTable::Insert added = table_.AddPinned(hash);
    if (added != TranspositionTable::Insert::Added) {
      if (added == TranspositionTable::Insert::Full) incomplete_ = true;
      position_.Revert(undo);
      continue;
    }
    path_.push_back(action);
    if (Search(depth + 1)) return true;
    path_.pop_back();
    table_.Unpin(hash);
    position_.Revert(undo);
    if (aborted_) return false;
  }
  return false;
}

}  // namespace tessaly::solver
