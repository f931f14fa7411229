#pragma once
// The solver beside the table: after every action, once the table has settled, it asks
// whether the position can still be won, on its own thread with a budget of about 2 s and
// a fixed memory, so no frame waits. A newer position cancels the older search. What it
// learns is kept by position, so going back to a position, following a winning line or
// rewinding costs no new search. It runs while the still-winnable mark is on, while the
// best-move hint waits for a line and while the rewind looks for its target; it starts no
// search while the rewind steps back.

#include <cstddef>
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
  // Search time per position and the most memory the solver holds. Most winnable positions
  // are found in a few milliseconds, so half the time goes to proving a loss.
  static constexpr double kBudgetSeconds = 2.0;
  static constexpr double kFindShare = 0.5;
  static constexpr std::size_t kSolverBytes = std::size_t{64} << 20;
  static solver::Budget SearchBudget();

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
  // When the job under way started: the table's clock and the real one (headless runs).
  double startedAt_ = 0;
  double startedReal_ = 0;

  bool Needed() const;
  winnable::SolverThread& Thread();
  void StartSearch();
  void HoldSimulatedTimeBack();
  void TakeRewindAnswer();
  void MarkStarted();
};

}  // namespace tessaly
