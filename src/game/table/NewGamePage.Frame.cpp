/*
 * Advances the table each frame and keeps score, moves and clock in step with the progress record.
 * Update takes a full stock through the opening deal into play, then runs the clock and any hints.
 */
#include "game/table/NewGamePage.h"

#include "game/engine/PlayTimeText.h"
#include "game/table/TableButton.h"
#include "records/SaturatingCount.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

void NewGamePage::Update(float dt) {
  popStepTime_ -= dt;
  // A full stock means nothing has been dealt yet, whatever status was stored.
  if (table_.washedCardsList.size() == SpiderTable::CardTotal) Progress().Status = GameStatus::Start;
  if (Progress().Status == GameStatus::Start) {
    if (table_.washedCardsList.size() == SpiderTable::CardTotal) {
      SetDealMask(true);
      Deal52Cards();
    }
    if (dealCardTime_ > 0) {
      dealCardTime_ -= dt;
    } else {
      EndOpeningDeal();
    }
  }
  if (Progress().Status == GameStatus::Playing) {
    // Time stands still until the player's first action sets StartPlayGame.
    if (Progress().StartPlayGame) clockTime_ += dt;
    CaculateTime(clockTime_, false);
    Progress().GameTimeShow = clockText_;
    Progress().GameTotalTime = static_cast<int>(clockTime_);
  }
  if (showHint_) HintStep(dt);
  RefreshInfoLine();
  // A lost game's clock runs on behind its panel.
  if (GameOverPanelShown()) FillStatRow(gameOverStats_);
}

void NewGamePage::ScoreModify(int score) {
  if (score == 0) return;
  // The sum stops at the integer limits instead of overflowing.
  score_ = SaturatingAdd(score_, score);
  Progress().GameScore = score_;
  SetText(scoreValueNumber_, std::to_string(score_));
}

void NewGamePage::StepModify(int step) {
  Progress().GameStep = SaturatingAdd(Progress().GameStep, step);
  SetText(stepCountsNumber_, std::to_string(Progress().GameStep));
}

void NewGamePage::CaculateTime(float totalTime, bool reset) {
  // The text is rebuilt only after more than one second has passed since the last one, unless
  // reset forces it.
  if (!reset && totalTime - lasttotalTime_ <= 1) return;
  clockText_ = CaculatePlayTime(totalTime, true);
  SetText(clockValueNumber_, clockText_);
  lasttotalTime_ = totalTime;
}

void NewGamePage::OnStartGameRelease() { StartNewRandomGame(PlayMode()); }

}  // namespace tessaly
