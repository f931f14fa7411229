#include "game/table/NewGamePage.h"

#include "game/engine/PlayTimeText.h"
#include "game/table/TableButton.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

void NewGamePage::Update(float dt) {
  popStepTime_ -= dt;
  if (table_.washedCardsList.size() == SpiderTable::CardTotal) progress_.Status = GameStatus::Start;
  if (progress_.Status == GameStatus::Start) {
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
  if (progress_.Status == GameStatus::Playing) {
    if (progress_.StartPlayGame) clockTime_ += dt;
    CaculateTime(clockTime_, false);
    progress_.GameTimeShow = clockText_;
    progress_.GameTotalTime = static_cast<int>(clockTime_);
  }
  if (showHint_) HintStep(dt);
}

void NewGamePage::ScoreModify(int score) {
  if (score == 0) return;
  score_ += score;
  progress_.GameScore = score_;
  SetText(scoreValueNumber_, "Score " + std::to_string(score_));
}

void NewGamePage::StepModify(int step) {
  progress_.GameStep += step;
  SetText(stepCountsNumber_, "Moves " + std::to_string(progress_.GameStep));
}

void NewGamePage::CaculateTime(float totalTime, bool reset) {
  if (!reset && totalTime - lasttotalTime_ <= 1) return;
  clockText_ = CaculatePlayTime(totalTime, true);
  SetText(clockValueNumber_, clockText_);
  lasttotalTime_ = totalTime;
}

void NewGamePage::OnStartGameRelease() { StartNewRandomGame(PlayMode()); }

}  // namespace tessaly
