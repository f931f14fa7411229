/*
 * Brings a game onto the table, whether shuffled, prepared, coded or saved, and runs its opening
 * deal. The entry methods fill the progress record, and StartGame reads GameContinue and
 * GameReStart from it to choose between resuming, dealing a given list and shuffling. A dealt game
 * is left in Status Start with its cards in the stock; Update then sends out the 54 cards, counts
 * dealCardTime_ down and lets EndOpeningDeal hand the table to the player. A resumed game goes
 * straight to Playing, so Update leaves it alone.
 */
#include "game/table/GameStarter.h"

#include "ads/ADController.h"

#include "game/table/DeviceChange.h"
#include "game/table/FirstGameGuide.h"

#include "game/engine/DealCode.h"
#include "game/engine/DealText.h"
#include "game/engine/PlayTimeText.h"
#include "game/table/BestMoveHint.h"
#include "game/table/CardMoves.h"
#include "game/table/CardViews.h"
#include "game/table/ColumnLayout.h"
#include "game/table/GameOutcome.h"
#include "game/table/HintPlayer.h"
#include "game/table/PokerCard.h"
#include "game/table/RuleTiming.h"
#include "game/table/SavedGame.h"
#include "game/table/TableContext.h"
#include "game/table/TableCounters.h"
#include "game/table/TableNodes.h"
#include "game/table/TablePanels.h"
#include "game/table/UndoSteps.h"
#include "game/table/WinnableRewind.h"
#include "game/table/WinnableWatch.h"
#include "language/LanguageService.h"
#include "platform/Log.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"

namespace tessaly {

void GameStarter::StartNewRandomGame(int mode) {
  AppGameData& progress = ctx_.progress;
  // StartGame would resume the saved game if this were still set.
  progress.GameContinue = false;
  progress.GameScoreMode = mode;
  progress.IsDailyGame = false;
  progress.GameWinDeal = false;
  progress.Initialize();
  StartGame(true);
}

void GameStarter::StartPreparedGame(const std::vector<CardReStart>& deal, int mode, DealKind kind) {
  AppGameData& progress = ctx_.progress;
  progress.GameContinue = false;
  progress.GameScoreMode = mode;
  progress.IsDailyGame = kind == DealKind::Daily;
  // A plain deal keeps the value the caller has set, which is how StartCodedGame passes on its own
  // winnable mark.
  if (kind != DealKind::Plain) progress.GameWinDeal = kind == DealKind::Winnable;
  progress.Initialize();
  progress.CardReStartList = deal;
  // Set even for a list of the wrong length: StartDealtGame checks the size itself and falls back
  // to a shuffle.
  progress.GameReStart = true;
  if (deal.size() != DealText::FullDeal) {
    Log("Deal has " + std::to_string(deal.size()) +
        " readable entries instead of 104; playing a random shuffle instead");
  }
  StartGame(true);
}

void GameStarter::StartCodedGame(const DealCodeGame& game) {
  ctx_.progress.GameWinDeal = game.winnable;
  // Should the coded deal be incomplete, StartRandomCards replaces this code with that of the
  // shuffle actually played.
  ctx_.progress.GameDealCode = game.code;
  StartPreparedGame(game.deal, game.mode, DealKind::Plain);
}

void GameStarter::StartGame(bool showAd) {
  // A lock left by the game before (its win celebration) ends with it, and so does a
  // pointer of a guide given up.
  if (DeviceChange::Instance) DeviceChange::Instance->ReleaseAfterPlay();
  ctx_.guide->Hide();
  AppGameData& progress = ctx_.progress;
  // A resumed game was counted when it began, so it neither raises the play count nor reports a
  // new game to the advertisements.
  if (!progress.GameContinue) {
    ctx_.statistics.RecordPlayCount(progress.GameScoreMode);
    if (ADController::Init) ADController::Init->OnNewGame(showAd);
  }
  ctx_.statistics.OlderPlayer = true;
  ctx_.timing->NewGame();
  ctx_.outcome->Reset();
  ctx_.undo->ShowPopStep(false);
  ctx_.nodes->SetWinMask(false);
  ctx_.panels->HideAll();
  ctx_.table.ResetMovableRuns();
  ctx_.hints->StopHints();
  ForgetSolverWork();

  // Stays true even when the saved game proves unreadable and cards are dealt instead. That does
  // no harm below: the stock is then not empty, and Follow returns because the status is Start,
  // not Playing.
  const bool resumed = progress.GameContinue;
  if (resumed) {
    ResumeSavedGame();
  } else {
    StartDealtGame();
  }
  const LanguageService& texts = LanguageService::Instance();
  ctx_.counters->SetGameKind(
      progress.IsDailyGame ? texts.GetStringFromFile("UI", "Play.DailyChallenge", "Daily challenge")
      : progress.GameWinDeal
          ? texts.GetStringFromFile("UI", "Play.WinningDeal", "Winning deal")
          : texts.GetStringFromFile("UI", "Play.RandomShuffle", "Random shuffle"));
  ctx_.nodes->SetDealMask(false);
  // A fresh deal still has its stock, so this concerns saved games whose stock was used up. The
  // win test comes first, as a won table also has no move left.
  if (ctx_.table.washedCardsList.empty()) {
    ctx_.outcome->CheckIsWin();
    // A game left with no move comes back with its game-over choices, not as a still table.
    if (resumed) ctx_.outcome->RunDeadEndTest();
  }
  ctx_.layout->ResetSpaces();
  // Only a starting value: Deal54Cards sets the real length of the deal before Update counts it
  // down.
  dealCardTime_ = 1.9f;
  // A guided game that comes back shows its pointer at the step it was left at.
  if (resumed) ctx_.guide->Follow();
}

void GameStarter::StartDealtGame() {
  AppGameData& progress = ctx_.progress;
  ctx_.table.ClearUserSteps();
  ClearAllDataLists();
  // Takes score and time from the record, which the callers have already initialised for a new
  // game.
  ctx_.counters->StartFrom(progress.GameScore, static_cast<float>(progress.GameTotalTime));
  progress.StartPlayGame = false;
  if (progress.GameReStart) {
    // Only a complete list is dealt again; one with 103 entries leads to a shuffle.
    if (progress.CardReStartList.size() == DealText::FullDeal) {
      Init104CardsForRestart();
      progress.Initialize();
    } else {
      StartRandomCards();
    }
    // Cleared on both paths, so a later start does not deal this list again unless asked to.
    progress.GameReStart = false;
  } else {
    StartRandomCards();
  }
  // From here the deal is the game to come back to, even before its opening deal runs.
  progress.Status = GameStatus::Start;
}

void GameStarter::StartRandomCards() {
  AppGameData& progress = ctx_.progress;
  // One seed yields both the cards and the deal code, so the code names exactly this deal in this
  // mode. Drawing a second seed for the code would break that link.
  const std::uint64_t seed = DealCode::DrawSeed(ctx_.random);
  // Kept in the record as well as dealt, so a replay finds the same cards.
  progress.CardReStartList = Deck::SeededDeal(progress.GameScoreMode, seed);
  progress.GameDealCode = DealCode::ForSeed(progress.GameScoreMode, seed);
  Init104CardsForRestart();
}

void GameStarter::Init104CardsForRestart() {
  // The table gets its cards before the views for them are created.
  ctx_.table.Init104CardsForRestart(ctx_.progress.CardReStartList);
  ctx_.cards->CreateForDeal();
}

void GameStarter::ClearAllDataLists() {
  // Listeners are told first, while the views and the lists still exist.
  if (ctx_.services.OnTableCleared) ctx_.services.OnTableCleared();
  ctx_.cards->DestroyAll();
  ctx_.table.ClearAllDataLists();
  ctx_.hints->ClearGhosts();
  // The pressed card's view has just been destroyed, so the moves must not hold on to it.
  ctx_.moves->ForgetPressedCard();
  ForgetSolverWork();
}

// Hint search, rewind and watch all belong to the table as it was, so they are dropped whenever
// its cards are replaced.
void GameStarter::ForgetSolverWork() {
  ctx_.bestMove->Stop();
  ctx_.rewind->Reset();
  ctx_.watch->Reset();
}

// Leaves an empty table and starts nothing: without 104 cards in the stock, Update has no opening
// deal to send out.
void GameStarter::ClearGame() {
  ctx_.timing->NewGame();
  ctx_.outcome->Reset();
  ClearAllDataLists();
  ctx_.counters->Clear();
  ctx_.table.ClearUserSteps();
  ctx_.undo->ShowPopStep(false);
}

// Rebuilds table, views, counters and undo from the record. False means the caller must deal
// instead; the lists may then be partly filled, and StartDealtGame clears them again.
bool GameStarter::GameDataGet() {
  ClearAllDataLists();
  const AppGameData& record = ctx_.progress;
  if (const std::string problem = SavedGame::Read(record, ctx_.table); !problem.empty()) {
    Log("The saved game cannot be resumed: " + problem);
    return false;
  }
  const auto saved = SavedGame::SavedCards(record);
  for (std::size_t id = 0; id < saved.size(); ++id)
    ctx_.cards->CreateSaved(static_cast<int>(id), *saved[id]);
  ctx_.cards->RefreshStockPresses();
  // A negative time counts as zero, and the text shown is worked out from the seconds when the
  // record holds none.
  const int seconds = record.GameTotalTime > 0 ? record.GameTotalTime : 0;
  ctx_.counters->ResumeFrom(
      record.GameScore, static_cast<float>(seconds),
      record.GameTimeShow.value_or(CalculatePlayTime(static_cast<float>(seconds), true)));
  // Keeps Update from treating the restored table as one that still awaits its opening deal.
  ctx_.progress.Status = GameStatus::Playing;
  ctx_.undo->EnableUndoIfNeeded();
  return true;
}

void GameStarter::ResumeSavedGame() {
  ctx_.progress.StartPlayGame = false;
  if (!GameDataGet()) {
    // Nothing to resume: a new game of the same mode instead.
    ctx_.progress.Initialize();
    StartDealtGame();
    return;
  }
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) ctx_.cards->RefreshOneColumnMask(c, true);
  // The cards snap to their slots, as a restored game has no flight to show.
  ctx_.layout->RefreshAllColumnSite(true);
}

void GameStarter::Update(float dt) {
  AppGameData& progress = ctx_.progress;
  // True only before the opening deal: once 54 cards have left, the stock holds 50, so Deal54Cards
  // runs once per game.
  const bool fullStock = ctx_.table.washedCardsList.size() == SpiderTable::CardTotal;
  if (fullStock) progress.Status = GameStatus::Start;
  if (progress.Status != GameStatus::Start) return;
  // The deal waits under a full-screen advertisement (which gives way after its time-out).
  if (ADController::Init && ADController::Init->IsFullVisible()) return;
  if (fullStock) {
    ctx_.nodes->SetDealMask(true);
    Deal54Cards();
  }
  // The advertisement test above returns before this, so the countdown stands still too while one
  // covers the screen.
  if (dealCardTime_ > 0) {
    dealCardTime_ -= dt;
  } else {
    EndOpeningDeal();
  }
}

// Moves the cards in the table's lists at once and lets the views follow in staggered flights.
// Presses and drags are switched off for each dealt card, and the deal mask set by Update stays up
// until EndOpeningDeal.
void GameStarter::Deal54Cards() {
  if (ctx_.table.washedCardsList.size() != SpiderTable::CardTotal) return;
  // The device may turn within its kind during the deal, not to the other one.
  if (DeviceChange::Instance) DeviceChange::Instance->LockForPlay();
  ctx_.PlayOneShot("dealcard");
  float delay = 0;
  for (const auto& dealt : ctx_.table.Deal54Cards()) {
    PokerCard* card = ctx_.cards->View(dealt.card);
    card->SetBackPressEnabled(false);
    card->SetDragEnabled(false);
    card->DragOrNot = false;
    Vec3 slot = ctx_.layout->OpeningSlot(dealt.column, dealt.index);
    Node& node = card->GetNode();
    node.SetParent(ctx_.nodes->ColumnStorage(dealt.column), true);
    node.SetAsFirstSibling();
    // Recorded before the flight begins, so code that asks for the card's target, such as the
    // guide, gets the slot and not a point on the way.
    card->TargetPosByTween = slot;
    // Each call returns the extra wait for the next card, so the flights start one after another.
    delay += card->DealCard(slot, delay, dealt.faceUp, false);
  }
  // The last start plus half a second for that card to land: waits adding up to 1.4 give 1.9.
  dealCardTime_ = delay + 0.5f;
  ctx_.progress.GameContinue = false;
  ctx_.progress.GameReStart = false;
}

void GameStarter::EndOpeningDeal() {
  // A turn held back during the deal is announced here, so the new layout is asked for before the
  // guide places its pointer at the end.
  if (DeviceChange::Instance) DeviceChange::Instance->ReleaseAfterPlay();
  ctx_.table.EndOpeningDeal();
  ctx_.progress.Status = GameStatus::Playing;
  ctx_.nodes->SetDealMask(false);
  // Follows the table's own EndOpeningDeal, so the presses are set for the stock as it now stands.
  ctx_.cards->RefreshStockPresses();
  if (ctx_.statistics.ShowGuide) ctx_.guide->GuideStep1();
}

}  // namespace tessaly
