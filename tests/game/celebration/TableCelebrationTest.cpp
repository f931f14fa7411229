// The celebration on the real table: a won game lends its cards to the fountain, a touch
// ends it, and the next game gets a whole, clean table whenever it starts.

#include <gtest/gtest.h>

#include <memory>

#include "game/celebration/TableWinHooks.h"
#include "game/celebration/WinCelebration.h"
#include "game/celebration/fountains/BaseCardAnimation.h"
#include "game/celebration/fountains/CardAnimations.h"
#include "game/table/PokerCard.h"
#include "game/table/TableHarness.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

using test::SaveNearWin;
using test::TableHarness;

class TableCelebrationTest : public ::testing::Test {
 protected:
  std::unique_ptr<TableHarness> table;
  WinCelebration* win = nullptr;
  std::vector<std::string> queued;

  void Open(SizeI screen) {
    table = std::make_unique<TableHarness>(screen, [](NewGamePage::Services& services) {
      services.StartWinSequence = [] { WinCelebration::Instance->StartCelebration(); };
      services.OnTableCleared = [] {
        if (WinCelebration::Instance) WinCelebration::Instance->Cancel();
      };
    });
    NewGamePage& page = table->Page();
    WinCelebration::Hooks hooks = TableWinHooks(page);
    hooks.queuePopup = [this](const std::string& path) { queued.push_back(path); };
    hooks.seed = 5;
    win = page.GetNode().CreateChild("WinCelebration")->AddComponent<WinCelebration>(
        hooks, APPGlobalSetting::Instance(), AppGameData::Instance(), AppStatisticsData::Instance());
    APPGlobalSetting::Instance().ShowWinAnimation = true;
    APPGlobalSetting::Instance().RateUs = true;  // no rate prompt in between
  }
  // Wins the saved near-win game with the given fountain and waits until it plays.
  void WinWith(int number) {
    SaveNearWin(AppGameData::Instance());
    table->Page().StartGame(true);
    win->ForceNextAnimation(number);
    table->Command("drag Spade1 to column 0");
    table->Seconds(2.5f);
    ASSERT_NE(win->PlayingAnimation(), nullptr);
  }
  void Touch() {
    table->Command("press stock");
    table->Command("release");
  }
  // Every card of the new deal is the table's, where the dump says, unturned and unscaled.
  void ExpectWholeNewTable() {
    NewGamePage& page = table->Page();
    auto dump = table->Dump();
    EXPECT_EQ(dump["status"], "Playing");
    std::size_t cards = dump["stock"].size();
    for (const auto& column : dump["columns"]) cards += column["cards"].size();
    EXPECT_EQ(cards, 104u);
    EXPECT_TRUE(dump["collected"].empty());
    for (int id = 0; id < 104; ++id) {
      PokerCard* card = page.CardView(id);
      ASSERT_NE(card, nullptr);
      Node& node = card->GetNode();
      EXPECT_TRUE(node.ActiveInHierarchy()) << id;
      EXPECT_TRUE(node.IsChildOf(page.PlayArea())) << id;
      EXPECT_FLOAT_EQ(node.Rotation(), 0) << id;
      EXPECT_FLOAT_EQ(node.LocalScale().x, 1) << id;
    }
    EXPECT_EQ(win->AnimationTransform()->ChildCount(), 0);
    EXPECT_FALSE(page.WinMaskOn());
  }
};

TEST_F(TableCelebrationTest, ATouchEndsEachFountainAndTheNextGameGetsAWholeTable) {
  Open({450, 800});
  for (int number = 0; number < CardAnimations::Count; ++number) {
    SCOPED_TRACE(CardAnimations::Name(number));
    queued.clear();
    WinWith(number);
    Touch();
    EXPECT_EQ(win->PlayingAnimation(), nullptr);
    table->Seconds(0.5f);
    EXPECT_EQ(queued, std::vector<std::string>{"Prefabs/WinPanel"});
    EXPECT_EQ(table->Page().Progress().Status, GameStatus::LevelClear);
    // A new game before the fountain's leftovers are removed.
    table->Page().StartNewRandomGame(1);
    table->Seconds(3);
    ExpectWholeNewTable();
  }
}

TEST_F(TableCelebrationTest, ANewGameWhileTheFountainPlaysCancelsItAndHandsNothingBack) {
  Open({800, 450});
  WinWith(5);
  table->Page().StartNewRandomGame(1);
  table->Seconds(15);
  EXPECT_TRUE(queued.empty());
  ExpectWholeNewTable();
}

TEST_F(TableCelebrationTest, AResizeDuringTheFountainLeavesItsCardsToIt) {
  Open({450, 800});
  WinWith(0);
  table->Seconds(1.5f);  // every card of the fall has landed where it stays
  BaseCardAnimation* fall = win->PlayingAnimation();
  ASSERT_NE(fall, nullptr);
  std::vector<Vec3> before;
  for (Node* card : fall->EffectCards) before.push_back(card->WorldPosition());
  table->Platform().Resize(500, 820);
  table->Seconds(0.2f);
  for (std::size_t i = 0; i < before.size(); ++i) {
    Node* card = fall->EffectCards[i];
    EXPECT_TRUE(card->IsChildOf(win->AnimationTransform())) << i;
    EXPECT_NEAR(card->WorldPosition().x, before[i].x, 0.01f) << i;
    EXPECT_NEAR(card->WorldPosition().y, before[i].y, 0.01f) << i;
  }
  table->Seconds(3);
  EXPECT_EQ(queued.size(), 1u) << "the fall ends on time all the same";
  // After the removal the cards are back with the table and a resize lays them out again.
  table->Seconds(13);
  table->Platform().Resize(450, 800);
  table->Seconds(1);
  for (Node* card : TableFountainStage(table->Page()).collection)
    EXPECT_TRUE(card->IsChildOf(table->Page().PlayArea()));
}

}  // namespace
}  // namespace tessaly
