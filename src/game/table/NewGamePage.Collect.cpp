#include "game/table/NewGamePage.h"

#include "game/engine/ScoreRules.h"
#include "game/table/PokerCard.h"
#include "game/table/TablePopup.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"

namespace tessaly {

void NewGamePage::CheckCanCollect() {
  bool collected = false;
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    if (table_.IsCompleteSuit(c)) {
      CollectCard(c);
      collected = true;
    }
  }
  if (!collected) SetDealMask(false);
}

void NewGamePage::CollectCard(int index) {
  auto result = table_.CollectCard(index);
  if (result.cards.empty()) return;
  float pile = static_cast<float>(result.pile) * 20;
  Vec3 target = firstEndPos_ + (portrait_ ? Vec3{pile, 0, 0} : Vec3{0, -pile, 0});
  for (int id : result.cards) {
    PokerCard* card = CardView(id);
    card->SetDragEnabled(false);
    card->SetMaskEnable(false);
    card->RefreshShadowForColumn(11);
    float delay = static_cast<float>(table_.Card(id).CardNumber - 1) * 0.05f;
    card->MoveToForCollect(target, 0.4f, delay, true);
  }
  if (!table_.IsWon()) {
    ++collectionHolds_;
    SetDealMask(true);
    After(1.1f, false, [this, index] {
      if (--collectionHolds_ == 0) SetDealMask(false);
      CheckLastCard(index);
      RefreshOneColumnMask(index, true);
      CalcOneColumnSpace(index);
      RefreshColumnSite(index, false, -1, false, 0);
      // The dead-end test waited for the card under the suit.
      if (collectionHolds_ == 0 && table_.washedCardsList.empty()) RunDeadEndTest();
    });
  }
  ScoreModify(ScoreRules::Collect);
  PlayOneShot("collect");
  CheckIsWin();
}

bool NewGamePage::CheckIsWin() {
  if (!table_.IsWon()) return false;
  if (gameOver_) return true;
  gameOver_ = true;
  SetWinMask(true);
  Progress().Status = GameStatus::Win;
  if (Settings().ShowWinAnimation) {
    PlayOneShot("wingame");
    for (int id : table_.CollectionCardsList) CardView(id)->GetNode().SetActive(true);
  }
  if (services_.StartWinSequence) {
    services_.StartWinSequence();
  } else {
    // Until the celebration exists: a short notice once the last suit has landed, which
    // stands in for the win panel and so records what the panel records.
    After(1.5f, false, [this] {
      RecordWin();
      ShowWinNotice();
    });
  }
  return true;
}

void NewGamePage::RecordWin() {
  AppStatisticsData& statistics = AppStatisticsData::Instance();
  const int mode = Progress().GameScoreMode;
  statistics.RecordWinCount(mode);
  Progress().GameContinue = false;
  // The final score rewards a quick game.
  if (Progress().GameTotalTime > 0) ScoreModify(700000 / Progress().GameTotalTime);
  if (auto slot = AppStatisticsData::ModeSlot(mode)) {
    auto& score = statistics.CardHighScore[*slot];
    auto& moves = statistics.CardMinStep[*slot];
    auto& time = statistics.CardShortTime[*slot];
    if (score < Progress().GameScore) score = Progress().GameScore;
    // Fewest moves and shortest time hold 0 until a game is won.
    if (moves == 0 || Progress().GameStep < moves) moves = Progress().GameStep;
    if (time == 0 || Progress().GameTotalTime < time) time = Progress().GameTotalTime;
  }
  statistics.RecordWinStreak(mode);
}

void NewGamePage::RunDeadEndTest() {
  // A suit still waiting to be collected may free a column or turn up a card: the
  // collection runs the test once it is done.
  if (collectionHolds_ > 0) return;
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    if (table_.IsCompleteSuit(c)) return;
  }
  haveCanMoveCards_ = table_.HasAnyMove();
  if (!haveCanMoveCards_) LostGame();
}

void NewGamePage::LostGame() {
  if (CheckIsWin()) return;
  if (GameOverPanelShown()) return;
  ShowGameOverPanel();
  Progress().GameContinue = false;
  PlayOneShot("gamelost");
}

void NewGamePage::GameOverReplay() {
  gameOverPanel_->Hide();
  Progress().Intialize();
  Progress().GameReStart = true;
  StartGame(true);
}

void NewGamePage::GameOverNewGame() {
  gameOverPanel_->Hide();
  // Giving up on a lost game ends the streak.
  AppStatisticsData::Instance().ClearWinStreak(Progress().GameScoreMode);
  Progress().GameScoreMode = PlayMode();
  Progress().Intialize();
  StartGame(true);
}

void NewGamePage::GameOverContinue() { gameOverPanel_->Hide(); }

}  // namespace tessaly
