/*
 * Takes the table back to the latest position the solver shows winnable, as a small state machine
 * that Update moves along. Start leaves Idle and waits for the table to settle, BeginSearch hands
 * the search to the watch, and OnFound turns the answer into a number of undo presses for StepBack
 * to make. Finish and Reset both lead back to Idle. While idle, Update decides instead whether the
 * offer button shows.
 */
#include "game/table/WinnableRewind.h"

#include "game/table/HintPlayer.h"
#include "game/table/NewGamePage.h"
#include "game/table/RuleTiming.h"
#include "game/table/TableButton.h"
#include "game/table/TableContext.h"
#include "game/table/TableCounters.h"
#include "game/table/TableNodes.h"
#include "game/table/TablePanels.h"
#include "game/table/UndoSteps.h"
#include "game/table/WinnableWatch.h"
#include "language/LanguageService.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {

constexpr Vec2 kOfferSize{460, 72};

std::string Ui(const char* key, const char* fallback) {
  return LanguageService::Instance().GetStringFromFile("UI", key, fallback);
}

}  // namespace

void WinnableRewind::Build() {
  offer_ = TableButton::CreatePill(ctx_.nodes->BottomUI(), "btnRewind",
                                   Ui("Play.Rewind", "Rewind to the last winnable position"),
                                   ctx_.artwork->GetSprite("Setting", "btn_purple").sprite,
                                   ctx_.nodes->TitleFont(), {0, 0}, kOfferSize);
  offer_->onRelease = [this] { Start(); };
  offer_->GetNode().SetActive(false);
}

// In landscape, a canvas 1000 high gives y = -500 + 20 + 36 = -444: half the height down, then up
// by a margin of 20 and half the button.
void WinnableRewind::Layout(bool portrait) {
  // Left-handed, the bottom row's children change sides with the columns.
  offer_->GetNode().SetLocalPosition(
      portrait ? Vec3{0, TableCounters::PortraitInfoTop() + 16 + kOfferSize.y / 2, 0}
               : Vec3{-80, -ctx_.nodes->TableCanvas().CanvasSize().y / 2 + 20 + kOfferSize.y / 2, 0});
}

// Update comes here on every idle call, so the node is touched only when its state changes.
void WinnableRewind::ShowOffer(bool show) {
  if (offer_->GetNode().ActiveSelf() != show) offer_->GetNode().SetActive(show);
}

void WinnableRewind::RefreshOffer() {
  ShowOffer(phase_ == Phase::Idle && ctx_.settings.ShowWinnable &&
            !ctx_.table.UserStepList.empty() &&
            ctx_.watch->Current() == WinnableWatch::State::NotWinnable &&
            !ctx_.panels->GameOverPanelShown() && ctx_.watch->Identity() != answered_);
}

// Does nothing while a rewind is under way or when the game is not being played. The search is not
// started here, because BeginSearch needs the watch's identity, which is empty until the table
// settles.
void WinnableRewind::Start() {
  if (phase_ != Phase::Idle || ctx_.progress.Status != GameStatus::Playing) return;
  ShowOffer(false);
  // Read before the panel is hidden: OnFound needs it later, when the panel can no longer tell.
  fromLostGame_ = ctx_.panels->GameOverPanelShown();
  if (fromLostGame_) ctx_.panels->HideGameOverPanel();
  ctx_.hints->StopHints();
  ctx_.hints->SetHintLine(Ui("Play.RewindSearching", "Looking for the last winnable position…"));
  phase_ = Phase::WaitingToSearch;
}

void WinnableRewind::BeginSearch() {
  // The phase is set before the callback is handed over, because OnFound ignores an answer that
  // comes in any other phase.
  phase_ = Phase::Searching;
  identity_ = ctx_.watch->Identity();
  ctx_.watch->FindLatestWinnable(
      [this](winnable::LatestWinnableResult result) { OnFound(result); });
}

void WinnableRewind::OnFound(const winnable::LatestWinnableResult& result) {
  if (phase_ != Phase::Searching) return;
  if (result.cancelled) {
    Finish("");
  } else if (!result.found || result.presses == 0) {
    // Offering it again for the same table would only give the same answer.
    answered_ = identity_;
    Finish(result.found ? Ui("Play.RewindHere", "This position can still be won")
                        : Ui("Play.RewindNone", "No earlier position could be shown winnable"));
  } else {
    // At least one press is left here, since zero presses was answered above. The table is not
    // touched yet: the next Update makes the first press.
    phase_ = Phase::Rewinding;
    presses_ = result.presses;
    ctx_.hints->SetHintLine("");
    // Back from a lost game into one that can be won: it is kept to be continued again.
    if (fromLostGame_) ctx_.progress.GameContinue = true;
  }
}

void WinnableRewind::Update() {
  WinnableWatch& watch = *ctx_.watch;
  switch (phase_) {
    case Phase::Idle:
      RefreshOffer();
      return;
    case Phase::WaitingToSearch:
      // During this wait Searching() is already true, which keeps the watch running even with the
      // mark switched off, so the identity does get filled in.
      if (watch.Settled() && !watch.Identity().empty()) BeginSearch();
      return;
    case Phase::Searching:
      // The player played on: the search was for a table that is gone.
      if (watch.Settled() && !watch.Identity().empty() && watch.Identity() != identity_) {
        // The watch drops the callback with the search, so OnFound is not called for the old
        // table.
        watch.CancelRewindSearch();
        Finish("");
      }
      return;
    case Phase::Rewinding:
      StepBack();
      return;
  }
}

void WinnableRewind::StepBack() {
  if (ctx_.page.GetScene().Input().IsPressed() || ctx_.progress.Status != GameStatus::Playing) {
    Finish("");
    return;
  }
  // At most one press is made per Update, and none before the cards of the previous one have come
  // to rest.
  if (!ctx_.watch->Settled() || !ctx_.timing->UndoTurnReady()) return;
  if (presses_ <= 0 || ctx_.table.UserStepList.empty()) {
    Finish("");
    return;
  }
  const std::size_t before = ctx_.table.UserStepList.size();
  ctx_.undo->OnPopStepRelease();
  // With presses_ at 3, a press that shortens the undo list leaves 2. One that leaves its length
  // unchanged is not counted, and is tried again in a later Update.
  if (ctx_.table.UserStepList.size() != before) --presses_;
}

void WinnableRewind::Finish(const std::string& news) {
  phase_ = Phase::Idle;
  presses_ = 0;
  identity_.clear();
  ctx_.hints->SetHintLine(news);
  if (news.empty()) return;
  // The news is taken down only if it is still the line shown, so a different hint line set in the
  // meantime stays.
  ctx_.timing->After(kNewsSeconds, true, [this, news] {
    if (ctx_.hints->HintLine() == news) ctx_.hints->SetHintLine("");
  });
}

void WinnableRewind::Reset() {
  // Only in this phase does the watch hold a search of ours; while waiting, nothing has been
  // handed over yet.
  if (phase_ == Phase::Searching) ctx_.watch->CancelRewindSearch();
  phase_ = Phase::Idle;
  presses_ = 0;
  identity_.clear();
  // Finish leaves this alone so that the offer stays away from a table already answered; a new
  // game forgets it.
  answered_.clear();
  ShowOffer(false);
}

std::string WinnableRewind::PhaseText() const {
  switch (phase_) {
    // The button is null until Build has run, so it is tested first.
    case Phase::Idle: return offer_ && offer_->GetNode().ActiveSelf() ? "offered" : "";
    case Phase::WaitingToSearch:
    case Phase::Searching: return "searching";
    case Phase::Rewinding: return "rewinding";
  }
  return "";
}

TableButton* WinnableRewind::Button(const std::string& name) const {
  if (name == "rewind" && offer_ && offer_->GetNode().ActiveSelf()) return offer_;
  return nullptr;
}

}  // namespace tessaly
