/*
 * Answers a request for the best move once the winnable watch knows the current position. Request
 * only marks the wait and shows a searching line; Update, called repeatedly, drops the request
 * when play ends or the position changes, and otherwise hands over to Answer, which shows one move
 * or says why there is none.
 */
#include "game/table/BestMoveHint.h"

#include "game/table/HintPlayer.h"
#include "game/table/NewGamePage.h"
#include "game/table/RuleTiming.h"
#include "game/table/TableContext.h"
#include "game/table/WinnableWatch.h"
#include "game/winnable/TablePosition.h"
#include "language/LanguageService.h"
#include "records/AppGameData.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {

std::string Ui(const char* key, const char* fallback) {
  return LanguageService::Instance().GetStringFromFile("UI", key, fallback);
}

}  // namespace

void BestMoveHint::Request() {
  if (waiting_) return;
  waiting_ = true;
  identity_.clear();
  ctx_.hints->SetHintLine(Ui("Play.BestMoveSearching", "Looking for a winning line…"));
}

void BestMoveHint::Stop() {
  if (!waiting_) return;
  waiting_ = false;
  ctx_.hints->SetHintLine("");
}

void BestMoveHint::Update() {
  if (!waiting_) return;
  WinnableWatch& watch = *ctx_.watch;
  if (ctx_.progress.Status != GameStatus::Playing) {
    Stop();
    return;
  }
  if (!watch.Settled() || watch.Identity().empty()) return;
  // The position is pinned at the first settled update, not in Request, so moves made before then
  // do not cancel the request.
  if (identity_.empty()) identity_ = watch.Identity();
  // The player moved on before the answer came.
  if (identity_ != watch.Identity()) {
    Stop();
    return;
  }
  if (watch.KnownHere()) Answer();
}

void BestMoveHint::Answer() {
  // Dereferences the result unchecked, so call this only after KnownHere has given one, as Update
  // does.
  const winnable::Known known = *ctx_.watch->KnownHere();
  waiting_ = false;
  ctx_.hints->SetHintLine("");
  if (std::optional<solver::Action> next = known.NextAction()) {
    ctx_.hints->ShowOne(winnable::HintFor(*next, ctx_.table), Ui("Play.BestMove", "Best move"));
    return;
  }
  ctx_.hints->SetHintLine(known.verdict == solver::Verdict::NotWinnable
                              ? Ui("Play.BestMoveLost", "No winning line: this game can no longer be won")
                              : Ui("Play.BestMoveUnknown", "No winning line found in time"));
  // Then the usual hints, unless the player acted meanwhile.
  const std::string identity = identity_;
  // The position is copied into the callback because a new request clears identity_ before the
  // delay ends. A different, non-empty position then leaves the hints alone.
  ctx_.timing->After(kNewsSeconds, true, [this, identity] {
    if (ctx_.watch->Identity() != identity && !ctx_.watch->Identity().empty()) return;
    ctx_.hints->SetHintLine("");
    ctx_.hints->HintCheck();
  });
}

}  // namespace tessaly
