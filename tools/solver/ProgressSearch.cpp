#include "solver/ProgressSearch.h"

#include <algorithm>

namespace tessaly::solver {
namespace {

constexpr std::size_t kMaxPacked = 2 + 10 * 2 + 104;
// The look-ahead's own table of positions seen during one expansion: a two-move look-ahead
// meets a few hundred, and a small table stays in the processor's caches.
constexpr std::size_t kLocalBytes = std::size_t{64} << 10;
// Room one expansion may need in the queue and the action list before the next check.
constexpr std::size_t kSlack = 1 << 14;

}  // namespace

ProgressSearch::ProgressSearch(std::size_t memoryBytes)
    : memoryBytes_(memoryBytes), seen_(memoryBytes / 8), local_(kLocalBytes) {}

bool ProgressSearch::Full() const {
  // A small attempt keeps a smaller slack, or it would count as full from the start.
  std::size_t slack = std::min(kSlack, queue_.capacity() / 4);
  return packed_.size() + kMaxPacked > packed_.capacity() || nodes_.size() >= nodes_.capacity() ||
         queue_.size() + slack > queue_.capacity() ||
         actions_.size() + slack * 4 > actions_.capacity();
}

void ProgressSearch::Queue(std::uint32_t node, int score, std::uint64_t hash) {
  if (queue_.size() == queue_.capacity() || actions_.size() + line_.size() > actions_.capacity()) {
    return;  // no room: the gain is dropped, which only narrows this attempt
  }
  if (weights_.jitter > 0) {
    std::uint64_t draw = ((hash ^ weights_.jitterSeed) * 0x9e3779b97f4a7c15ULL) >> 40;
    score += static_cast<int>(draw % (2 * weights_.jitter + 1)) - weights_.jitter;
  }
  auto offset = static_cast<std::uint32_t>(actions_.size());
  actions_.insert(actions_.end(), line_.begin(), line_.end());
  queue_.push_back(Pending{score, order_++, node, offset, static_cast<std::uint16_t>(line_.size())});
  std::push_heap(queue_.begin(), queue_.end());
}

bool ProgressSearch::LookAhead(std::uint32_t node, int depth) {
  if (moves_.size() <= static_cast<std::size_t>(depth)) moves_.resize(depth + 1);
  position_.LegalActions(moves_[depth], true, true);
  // Index access: deeper calls grow moves_ and may move this list.
  for (std::size_t i = 0; i < moves_[depth].size(); ++i) {
    Action action = moves_[depth][i];
    if (action.kind == Action::Kind::Deal) continue;
    if (clock_->Tick()) return false;
    Position::Undo undo = position_.Apply(action);
    line_.push_back(action);
    std::uint64_t hash = position_.Hash();
    if (position_.IsWon()) {
      won_ = true;
      return true;
    }
    if (local_.Add(hash, false) == TranspositionTable::Insert::Added) {
      int score = position_.Score(weights_);
      if (score > rootScore_) {
        if (seen_.Add(hash, false) == TranspositionTable::Insert::Added) Queue(node, score, hash);
      } else if (depth + 1 < lookahead_ && LookAhead(node, depth + 1)) {
        return true;
      }
    }
    line_.pop_back();
    position_.Revert(undo);
    if (clock_->Spent()) return false;
  }
  return false;
}

bool ProgressSearch::Expand(std::uint32_t node) {
  rootScore_ = position_.Score(weights_);
  line_.clear();
  if (position_.CanDeal()) {
    // The deal is always a successor: it is forced sooner or later.
    Position::Undo undo = position_.Apply(Action::Deal());
    line_.push_back(Action::Deal());
    if (position_.IsWon()) {
      won_ = true;
      return true;
    }
    std::uint64_t hash = position_.Hash();
    if (seen_.Add(hash, false) == TranspositionTable::Insert::Added) {
      Queue(node, position_.Score(weights_), hash);
    }
    line_.clear();
    position_.Revert(undo);
  }
  local_.Clear();
  local_.Add(position_.Hash(), false);
  return LookAhead(node, 0);
}

int ProgressSearch::Progress(const Position& position) {
  // The four-suit weights, with a row worth more than the cards it lays on the table cost.
  static const ScoreWeights weights = [] {
    ScoreWeights w = ScoreWeights::ForSuits(4);
    w.row = 350;
    return w;
  }();
  return position.Score(weights);
}

void ProgressSearch::TraceNode(std::uint32_t node, std::vector<Action>& line) const {
  std::vector<Action> reversed;
  for (; nodes_[node].parent != kNoParent; node = nodes_[node].parent) {
    const Node& n = nodes_[node];
    for (int i = n.count - 1; i >= 0; --i) reversed.push_back(actions_[n.actions + i]);
  }
  line.assign(reversed.rbegin(), reversed.rend());
}

void ProgressSearch::Trace(std::uint32_t node, std::vector<Action>& solution) const {
  TraceNode(node, solution);
  solution.insert(solution.end(), line_.begin(), line_.end());
}

ProgressSearch::Outcome ProgressSearch::Run(const Position& start, const ScoreWeights& weights,
                                            int lookahead, std::size_t memoryBytes, double share,
                                            SearchClock& clock, std::vector<Action>& solution) {
  weights_ = weights;
  lookahead_ = std::max(1, lookahead);
  clock_ = &clock;
  won_ = false;
  order_ = 0;
  seen_.Clear(memoryBytes);
  packed_.clear();
  nodes_.clear();
  queue_.clear();
  actions_.clear();
  // Reserving ahead keeps the vectors from doubling past the limit; pages are only used
  // when touched.
  std::size_t rest = std::min(memoryBytes, memoryBytes_ - seen_.Bytes());
  packed_.reserve(rest * 2 / 5);
  nodes_.reserve(rest / 10 / sizeof(Node));
  queue_.reserve(rest / 4 / sizeof(Pending));
  actions_.reserve(rest / 4 / sizeof(Action));

  solution.clear();
  position_ = start;
  furthest_ = 0;
  furthestProgress_ = Progress(position_);
  furthestLine_.clear();
  if (position_.IsWon()) return Outcome::Won;
  seen_.Add(position_.Hash(), false);
  Outcome outcome = Outcome::Exhausted;
  nodes_.push_back(Node{kNoParent, 0, 0, 0});
  position_.Pack(packed_);
  std::uint32_t node = 0;
  while (true) {
    if (Expand(node)) {
      Trace(node, solution);
      outcome = Outcome::Won;
      break;
    }
    if (clock.Spent() || clock.PastShare(share)) {
      outcome = Outcome::OutOfBudget;
      break;
    }
    if (queue_.empty()) break;
    if (Full()) {
      outcome = Outcome::OutOfMemory;
      break;
    }
    std::pop_heap(queue_.begin(), queue_.end());
    Pending next = queue_.back();
    queue_.pop_back();
    // Expanding reverts its look-ahead, so a gain of the node just expanded needs no unpacking.
    if (next.parent != node) position_.Unpack(&packed_[nodes_[next.parent].packed], start);
    for (int i = 0; i < next.count; ++i) position_.Apply(actions_[next.actions + i]);
    nodes_.push_back(Node{next.parent, static_cast<std::uint32_t>(packed_.size()), next.actions,
                          next.count});
    position_.Pack(packed_);
    node = static_cast<std::uint32_t>(nodes_.size() - 1);
    if (int progress = Progress(position_); progress > furthestProgress_) {
      furthestProgress_ = progress;
      furthest_ = node;
    }
  }
  if (outcome != Outcome::Won) TraceNode(furthest_, furthestLine_);
  // Give the memory back before another search takes its turn.
  std::vector<std::uint8_t>().swap(packed_);
  std::vector<Node>().swap(nodes_);
  std::vector<Pending>().swap(queue_);
  std::vector<Action>().swap(actions_);
  return outcome;
}

}  // namespace tessaly::solver
