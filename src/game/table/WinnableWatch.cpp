/*
 * Keeps a verdict on whether the table on screen can be won. Update turns the settled table into a
 * solver position, looks it up in the shared cache and, when it is not there, gives the solver's
 * thread a job that writes the verdict into that cache, where a later Update finds it. The
 * rewind's search uses the same thread, so the two take turns; its answer comes back through a
 * locked box that Update empties on the main thread.
 */
#include "game/table/WinnableWatch.h"

#include <mutex>

#include "game/table/BestMoveHint.h"
#include "game/table/NewGamePage.h"
#include "game/table/RuleTiming.h"
#include "game/table/TableContext.h"
#include "game/table/TableNodes.h"
#include "game/table/WinnableRewind.h"
#include "game/winnable/SolverThread.h"
#include "game/winnable/TablePosition.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"

namespace tessaly {

namespace {

// An undecided verdict is a finished search too: it becomes Unknown, not Searching, so the same
// position is not searched again.
WinnableWatch::State StateOf(solver::Verdict verdict) {
  switch (verdict) {
    case solver::Verdict::Winnable: return WinnableWatch::State::Winnable;
    case solver::Verdict::NotWinnable: return WinnableWatch::State::NotWinnable;
    case solver::Verdict::Undecided: break;
  }
  return WinnableWatch::State::Unknown;
}

}  // namespace

// Each rewind search has its own box, shared with its job. A cancelled job that still finishes
// writes into a box nobody reads, not into a newer search's answer.
struct WinnableWatch::RewindAnswer {
  std::mutex mutex;
  std::optional<winnable::LatestWinnableResult> result;
};

// With three or more suits, 4,600,000 * 0.9 = 4,140,000 positions go to finding a win and 460,000
// to the rest; with fewer, 400,000 go to each.
solver::Budget WinnableWatch::SearchBudget(int suitsInPlay) {
  solver::Budget budget;
  budget.seconds = 0;
  const bool manySuits = suitsInPlay >= 3;
  budget.nodes = manySuits ? 4'600'000 : 800'000;
  budget.findShare = manySuits ? 0.9 : 0.5;
  return budget;
}

WinnableWatch::WinnableWatch(TableContext& context)
    : ctx_(context), cache_(std::make_shared<winnable::VerdictCache>()) {}

// Defined here, where SolverThread is a complete type, as the unique_ptr needs it to destroy the
// thread.
WinnableWatch::~WinnableWatch() { Shutdown(); }

void WinnableWatch::Shutdown() { thread_.reset(); }

winnable::SolverThread& WinnableWatch::Thread() {
  if (!thread_) thread_ = std::make_unique<winnable::SolverThread>(kSolverBytes);
  return *thread_;
}

bool WinnableWatch::Needed() const {
  return ctx_.settings.ShowWinnable || ctx_.bestMove->Waiting() || ctx_.rewind->Searching();
}

// A stock that still holds all the cards means nothing has been dealt, so such a table does not
// count as settled.
bool WinnableWatch::Settled() const {
  const SpiderTable& table = ctx_.table;
  return ctx_.progress.Status == GameStatus::Playing && !ctx_.nodes->DealMaskOn() &&
         !ctx_.nodes->WinMaskOn() && !ctx_.timing->StepsPending() &&
         ctx_.timing->CollectionHolds() == 0 && table.SelectedCardsList.empty() &&
         table.washedCardsList.size() < static_cast<std::size_t>(SpiderTable::CardTotal) &&
         !table.IsWon();
}

void WinnableWatch::Update() {
  // Taken before Needed() is asked, because the callback can move the rewind out of its searching
  // phase.
  TakeRewindAnswer();
  if (!Needed() || ctx_.progress.Status != GameStatus::Playing) {
    if (state_ != State::Off) {
      if (thread_) thread_->Cancel();
      // Forgotten together with the cancelled job, so switching the mark on again starts a new
      // search for the same table.
      searched_.clear();
      state_ = State::Off;
    }
    identity_.clear();
    return;
  }
  HoldSimulatedTimeBack();
  // The wait above may have let the search finish, so its answer is handed over in this same
  // Update.
  TakeRewindAnswer();
  if (state_ == State::Off) state_ = State::Searching;
  if (!Settled()) {
    identity_.clear();
    return;
  }
  solver::Position position = winnable::ToSolverPosition(ctx_.table, ctx_.settings.UnlimitedDealCard);
  std::string identity = position.Identity();
  const bool moved = identity != identity_;
  if (moved) {
    identity_ = std::move(identity);
    position_ = position;
  }
  if (!moved && state_ != State::Searching && state_ != State::Off) return;
  if (std::optional<winnable::Known> known = cache_->Find(identity_)) {
    state_ = StateOf(known->verdict);
    return;
  }
  state_ = State::Searching;
  // The rewind's search keeps the thread until it is done; the table does not move meanwhile.
  // Stepping back, each position lasts a moment: the search waits for the last one.
  if (RewindSearching() || ctx_.rewind->Rewinding()) return;
  // A search starts for a new position, or when the thread has gone idle without leaving a
  // verdict. The rewind's search empties searched_, so the mark's own search starts afresh after
  // it.
  if (searched_ != identity_ || !Thread().Busy()) StartSearch();
}

void WinnableWatch::StartSearch() {
  searched_ = identity_;
  // MarkStarted has to come before the job is built: the budget holds only a raw pointer to the
  // counter, and the job's copy of progress_ keeps that counter alive when a later job replaces
  // it.
  const solver::Budget budget = MarkStarted(SearchBudget(position_->SuitsInPlay()));
  Thread().Run([cache = cache_, position = *position_, budget, progress = progress_](
                   solver::Solver& solver, const std::atomic<bool>& cancel) {
    winnable::Decide(position, solver, *cache, budget, cancel);
  });
}

solver::Budget WinnableWatch::MarkStarted(solver::Budget budget) {
  startedAt_ = ctx_.services.SimulatedClock ? ctx_.services.SimulatedClock() : 0;
  nodesPerSecond_ = static_cast<double>(budget.nodes) / kBudgetSeconds;
  progress_ = std::make_shared<std::atomic<std::uint64_t>>(0);
  budget.progress = progress_.get();
  return budget;
}

void WinnableWatch::HoldSimulatedTimeBack() {
  // A simulated clock runs far ahead of the search: its answer arrives, in the table's time,
  // once the search would have expanded its positions at the budget's pace, on any machine.
  if (!ctx_.services.SimulatedClock || !thread_ || !progress_) return;
  // At 800,000 positions in 2 s the pace is 400,000 a second, so 0.5 s after the start the loop
  // waits until 200,000 are expanded or the thread is idle.
  const double due = (ctx_.services.SimulatedClock() - startedAt_) * nodesPerSecond_;
  while (thread_->Busy() && static_cast<double>(progress_->load()) < due) thread_->WaitIdle(0.001);
}

std::optional<winnable::Known> WinnableWatch::KnownHere() const {
  if (identity_.empty() || state_ == State::Searching || state_ == State::Off) return std::nullopt;
  return cache_->Find(identity_);
}

void WinnableWatch::FindLatestWinnable(std::function<void(winnable::LatestWinnableResult)> done) {
  CancelRewindSearch();
  rewindDone_ = std::move(done);
  rewindAnswer_ = std::make_shared<RewindAnswer>();
  const bool unlimited = ctx_.settings.UnlimitedDealCard;
  const solver::Budget budget =
      MarkStarted(SearchBudget(winnable::ToSolverPosition(ctx_.table, unlimited).SuitsInPlay()));
  // Run displaces the mark's own search, so it no longer counts as under way.
  searched_.clear();
  // The job works on its own copy of the table and its undo list, so the game can go on changing
  // the real one.
  Thread().Run([cache = cache_, answer = rewindAnswer_, table = ctx_.table, unlimited, budget,
                progress = progress_](solver::Solver& solver, const std::atomic<bool>& cancel) {
    winnable::LatestWinnableResult result =
        winnable::FindLatestWinnable(table, unlimited, solver, *cache, budget, cancel);
    std::lock_guard lock(answer->mutex);
    answer->result = result;
  });
}

void WinnableWatch::CancelRewindSearch() {
  // With no rewind search open the thread is left alone, as its job may be the mark's. The dropped
  // callback is never called.
  if (!rewindAnswer_) return;
  if (thread_) thread_->Cancel();
  rewindAnswer_.reset();
  rewindDone_ = nullptr;
}

void WinnableWatch::TakeRewindAnswer() {
  if (!rewindAnswer_) return;
  std::optional<winnable::LatestWinnableResult> result;
  {
    std::lock_guard lock(rewindAnswer_->mutex);
    result = rewindAnswer_->result;
  }
  if (!result) return;
  // The members are emptied before the callback runs, so a new search started from inside it would
  // not be wiped out afterwards. The lock is released by then too.
  auto done = std::move(rewindDone_);
  rewindAnswer_.reset();
  rewindDone_ = nullptr;
  if (done) done(*result);
}

void WinnableWatch::Reset() {
  CancelRewindSearch();
  if (thread_) thread_->Cancel();
  cache_->Clear();
  identity_.clear();
  searched_.clear();
  position_.reset();
  // Off stays Off until Update finds the watch needed.
  if (state_ != State::Off) state_ = Needed() ? State::Searching : State::Off;
}

std::string WinnableWatch::StateText() const {
  switch (state_) {
    case State::Off: return "";
    case State::Winnable: return "winnable";
    case State::NotWinnable: return "not winnable";
    case State::Searching:
    case State::Unknown: break;
  }
  return "unknown";
}

}  // namespace tessaly
