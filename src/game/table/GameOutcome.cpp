/*
 * Settles whether a game has ended and carries out the player's choice after a loss. A win takes
 * precedence, since LostGame asks CheckIsWin first, and gameOver_ keeps the win from starting
 * twice until Reset. Replay and new game prepare the progress record and hand over to the starter.
 */
#include "game/table/GameOutcome.h"

#include "game/table/CardViews.h"
#include "game/table/GameStarter.h"
#include "game/table/NewGamePage.h"
#include "game/table/PokerCard.h"
#include "game/table/RuleTiming.h"
#include "game/table/TableContext.h"
#include "game/table/TableNodes.h"
#include "game/table/TablePanels.h"
#include "game/table/WinSequence.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"

namespace tessaly {

bool GameOutcome::CheckIsWin() {
  if (!ctx_.table.IsWon()) return false;
  // Later calls still answer true, but without a second sound or win sequence.
  if (gameOver_) return true;
  gameOver_ = true;
  ctx_.nodes->SetWinMask(true);
  ctx_.progress.Status = GameStatus::Win;
  if (ctx_.settings.ShowWinAnimation) {
    ctx_.PlayOneShot("wingame");
    // The collected cards are switched on again so that the animation has all of them to show.
    for (int id : ctx_.table.CollectionCardsList) ctx_.cards->View(id)->GetNode().SetActive(true);
  }
  ctx_.win->Start();
  return true;
}

void GameOutcome::RunDeadEndTest() {
  // A suit still waiting to be collected may free a column or turn up a card: the
  // collection runs the test once it is done.
  if (ctx_.timing->CollectionHolds() > 0) return;
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    if (ctx_.table.IsCompleteSuit(c)) return;
  }
  if (!ctx_.table.HasAnyMove()) LostGame();
}

void GameOutcome::LostGame() {
  if (CheckIsWin()) return;
  // An open panel stops a repeated test from playing the sound again.
  if (ctx_.panels->GameOverPanelShown()) return;
  Log("no card can move and the stock is empty: the game-over panel opens");
  ctx_.panels->ShowGameOverPanel();
  // With this cleared, the next StartGame deals cards instead of resuming the lost game.
  ctx_.progress.GameContinue = false;
  ctx_.PlayOneShot("gamelost");
}

void GameOutcome::GameOverReplay() {
  ctx_.panels->HideGameOverPanel();
  ctx_.progress.Initialize();
  // Sends StartDealtGame to the kept CardReStartList, so the same cards are dealt again as long as
  // the list holds all 104.
  ctx_.progress.GameReStart = true;
  ctx_.starter->StartGame(true);
}

void GameOutcome::GameOverNewGame() {
  ctx_.panels->HideGameOverPanel();
  // Giving up on a lost game ends the streak.
  ctx_.statistics.ClearWinStreak(ctx_.progress.GameScoreMode);
  // The mode changes only after the streak was cleared, so the streak lost is that of the game
  // given up.
  ctx_.progress.GameScoreMode = ctx_.page.PlayMode();
  ctx_.progress.Initialize();
  ctx_.starter->StartGame(true);
}

void GameOutcome::GameOverContinue() { ctx_.panels->HideGameOverPanel(); }

}  // namespace tessaly
