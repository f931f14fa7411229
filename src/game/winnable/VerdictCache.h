#pragma once
// What the solver found about the positions of one game, by position identity: winnable
// (with the rest of a winning line), not winnable, or unknown within the budget. A winning
// line also tells about every position along it, so following the line costs no new search.
// Shared by the table and the solver's thread; every call takes the lock briefly.

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "solver/Action.h"
#include "solver/Position.h"
#include "solver/Solver.h"

namespace tessaly::winnable {

struct Known {
  solver::Verdict verdict = solver::Verdict::Undecided;
  // For a winnable position: a winning line and where this position stands on it.
  std::shared_ptr<const std::vector<solver::Action>> line;
  std::size_t at = 0;

  // The next action of the winning line, when there is one.
  std::optional<solver::Action> NextAction() const;
};

class VerdictCache {
 public:
  // Positions kept at most; beyond that the cache starts again (a very long session).
  static constexpr std::size_t kMostPositions = 50000;

  std::optional<Known> Find(const std::string& identity) const;
  // A finished search's verdict for the position; a winning line is walked so that every
  // position on it is known winnable too.
  void Put(const solver::Position& start, const solver::SolveResult& result);
  void Clear();
  std::size_t Size() const;

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Known> known_;

  void Store(std::string identity, Known known);
};

}  // namespace tessaly::winnable
