/*
 * Remembers solver verdicts in one mutex-guarded map keyed by position identity. Put spreads a
 * winnable result over the positions its line passes through, all sharing one action vector and
 * differing only in their index. Find copies an entry out, and NextAction reads the action at that
 * index.
 */
#include "game/winnable/VerdictCache.h"

namespace tessaly::winnable {

std::optional<solver::Action> Known::NextAction() const {
  if (verdict != solver::Verdict::Winnable || !line || at >= line->size()) return std::nullopt;
  return (*line)[at];
}

std::optional<Known> VerdictCache::Find(const std::string& identity) const {
  std::lock_guard lock(mutex_);
  auto found = known_.find(identity);
  if (found == known_.end()) return std::nullopt;
  return found->second;
}

void VerdictCache::Put(const solver::Position& start, const solver::SolveResult& result) {
  if (result.verdict != solver::Verdict::Winnable) {
    Store(start.Identity(), Known{result.verdict, nullptr, 0});
    return;
  }
  auto line = std::make_shared<const std::vector<solver::Action>>(result.solution);
  // The identities are made outside the lock: the table's thread never waits on the walk.
  std::vector<std::string> along{start.Identity()};
  along.reserve(line->size() + 1);
  solver::Position position = start;
  // Stops before the last action, since the position after it has no next action to offer: a line
  // of 3 actions stores 3 positions, at 0, 1 and 2.
  for (std::size_t i = 0; i + 1 < line->size(); ++i) {
    position.Apply((*line)[i]);
    along.push_back(position.Identity());
  }
  std::lock_guard lock(mutex_);
  // Clearing before the inserts keeps this line whole: with 49,990 entries and 20 positions to
  // add, the table is emptied first.
  if (known_.size() + along.size() > kMostPositions) known_.clear();
  for (std::size_t i = 0; i < along.size(); ++i) {
    known_[std::move(along[i])] = Known{solver::Verdict::Winnable, line, i};
  }
}

void VerdictCache::Store(std::string identity, Known known) {
  std::lock_guard lock(mutex_);
  if (known_.size() >= kMostPositions) known_.clear();
  known_[std::move(identity)] = std::move(known);
}

void VerdictCache::Clear() {
  std::lock_guard lock(mutex_);
  known_.clear();
}

std::size_t VerdictCache::Size() const {
  std::lock_guard lock(mutex_);
  return known_.size();
}

}  // namespace tessaly::winnable
