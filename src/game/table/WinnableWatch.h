#pragma once
// The solver beside the table: after every action, once the table has settled, it asks
// whether the position can still be won, on its own thread with a budget of positions (about
// 2 s of one core) and a fixed memory, so no frame waits and every machine gives the same
// answer. A newer position cancels the older search. What it learns is kept by position, so
// going back to a position, following a winning line or rewinding costs no new search. It
// runs while the still-winnable mark is on, while the best-move hint waits for a line and
// while the rewind looks for its target; it starts no search while the rewind steps back.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/winnable/LatestWinnable.h"
#include "game/winnable/VerdictCache.h"
#include "solver/Position.h"

namespace tessaly {

namespace winnable {
class SolverThread;
}
struct TableContext;

class WinnableWatch {
 public:
  // The search of one position: positions the solver may expand (the same answer however
  // fast or loaded the machine) and the share of them that goes to finding a win before the
  // searches that can prove a loss. Each is about 2 s of one core, half finding and half
  // proving: with three or four suits the finding searches expand about ten times as many
  // positions a second as the proving ones, with fewer about as many.
  static constexpr double kBudgetSeconds = 2.0;
  static solver::Budget SearchBudget(int suitsInPlay);
  static constexpr std::size_t kSolverBytes = std::size_t{64} << 20;

  enum class State { Off, Searching, Winnable, NotWinnable, Unknown };

  explicit WinnableWatch(TableContext& context);
  ~WinnableWatch();

  void Update();
  // A new game (or an empty table): what was known belongs to the old deal.
  void Reset();
  // Stops the search under way and joins the solver's thread (the table goes away).
  void Shutdown();

  // The state of the table on screen.
  State Current() const { return state_; }
  // "winnable", "not winnable" or "unknown" (also while searching); empty when off.
  std::string StateText() const;
  // The verdict for the settled table on screen; nothing while searching or unsettled.
  std::optional<winnable::Known> KnownHere() const;
  // The settled table's identity (empty while it moves); changes with every action.
  const std::string& Identity() const { return identity_; }
  bool Settled() const;

  // Looks for the latest winnable position on the undo list; done(result) runs on the
  // main thread once found. A newer call or CancelRewindSearch drops it.
  void FindLatestWinnable(std::function<void(winnable::LatestWinnableResult)> done);
  void CancelRewindSearch();
  bool RewindSearching() const { return rewindDone_ != nullptr; }

 private:
  TableContext& ctx_;
  std::shared_ptr<winnable::VerdictCache> cache_;
  std::unique_ptr<winnable::SolverThread> thread_;
  State state_ = State::Off;
  std::string identity_;
  std::string searched_;  // the identity the search under way is for
  std::optional<solver::Position> position_;
  // The rewind search's answer, handed over from the solver's thread.
  struct RewindAnswer;
  std::shared_ptr<RewindAnswer> rewindAnswer_;
  std::function<void(winnable::LatestWinnableResult)> rewindDone_;
  // When the job under way started on the table's clock, its budget's positions a second,
  // and the positions it has expanded so far (headless runs hold their clock to these).
  double startedAt_ = 0;
  double nodesPerSecond_ = 0;
  std::shared_ptr<std::atomic<std::uint64_t>> progress_;

  bool Needed() const;
  winnable::SolverThread& Thread();
  void StartSearch();
  void HoldSimulatedTimeBack();
  void TakeRewindAnswer();
  // Notes the start of a job on this budget and gives the budget its progress counter.
  solver::Budget MarkStarted(solver::Budget budget);
};

}  // namespace tessaly
