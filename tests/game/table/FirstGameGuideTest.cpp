// The first game's pointer on the prepared deal.

#include "game/table/FirstGameGuide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "TableHarness.h"
#include "game/engine/DealText.h"
#include "game/table/NewGamePage.h"
#include "game/table/PokerCard.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "records/GameStatus.h"
#include "scene/Canvas.h"
#include "scene/Node.h"

namespace tessaly {
namespace {

using test::Inside;
using test::Overlap;
using test::TableHarness;
using test::WorldBox;

std::vector<CardReStart> PreparedDeal() {
  std::ifstream in(std::string(TESSALY_ASSETS_DIR) + "/CardData/Card1/4");
  std::stringstream text;
  text << in.rdbuf();
  return DealText::Parse(text.str()).entries;
}

class FirstGameGuideTest : public ::testing::Test {
 protected:
  explicit FirstGameGuideTest(SizeI screen = {450, 800}) : table(screen) {
    AppStatisticsData& statistics = AppStatisticsData::Instance();
    statistics.ShowGuide = true;
    statistics.GuideIndex = 0;
    table.PlayDeal(PreparedDeal());
  }
  const FirstGameGuide& Guide() { return table.Page().Guide(); }
  Vec3 Pointer() { return Guide().PointerPosition(); }
  Vec3 CardAt(int id) { return table.Page().CardView(id)->CurrentPosition(); }
  int Exposed(int column) { return table.Page().Table().ExposedCard(column); }
  int StockTop() { return table.Page().Table().washedCardsList.back(); }
  int Step() { return AppStatisticsData::Instance().GuideIndex; }

  TableHarness table;
};

TEST_F(FirstGameGuideTest, ThePointerGoesFromTheQueenToTheStockAndThenAway) {
  ASSERT_TRUE(Guide().PointerShown());
  const int queen = Exposed(0);
  EXPECT_EQ(Guide().MarkedCard(), queen);
  EXPECT_FLOAT_EQ(Pointer().x, CardAt(queen).x + 50);
  EXPECT_FLOAT_EQ(Pointer().y, CardAt(queen).y - 40);

  // Let go anywhere, even where she cannot go: the pointer moves on to the stock.
  const int last = static_cast<int>(table.Page().Table().Column(0).size()) - 1;
  table.Page().PlayMove(0, last, 5);
  table.Seconds(1);
  EXPECT_EQ(Exposed(0), queen) << "the move did not happen";
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(Guide().MarkedCard(), StockTop());
  EXPECT_FLOAT_EQ(Pointer().x, CardAt(StockTop()).x - 50);
  EXPECT_FLOAT_EQ(Pointer().y, CardAt(StockTop()).y - 40);

  table.Command("tap stock");
  table.Seconds(2);
  EXPECT_EQ(Step(), 2);
  EXPECT_FALSE(AppStatisticsData::Instance().ShowGuide);
  EXPECT_FALSE(Guide().PointerShown());
}

TEST_F(FirstGameGuideTest, DealingBeforeMovingEndsTheGuideAtOnce) {
  table.Command("tap stock");
  EXPECT_EQ(Step(), 3);
  EXPECT_FALSE(AppStatisticsData::Instance().ShowGuide);
  EXPECT_FALSE(Guide().PointerShown());
  EXPECT_EQ(table.Dump()["guide"]["pointer"], nullptr);
}

TEST_F(FirstGameGuideTest, TurningTheScreenKeepsThePointerOnItsCard) {
  const int queen = Exposed(0);
  table.Platform().Resize(800, 450);
  table.Frames(3);
  EXPECT_EQ(Guide().MarkedCard(), queen);
  EXPECT_FLOAT_EQ(Pointer().x, CardAt(queen).x + 50);
  EXPECT_FLOAT_EQ(Pointer().y, CardAt(queen).y - 40);
  EXPECT_NEAR(CardAt(queen).x, -580, 0.01f) << "laid out for landscape";
}

// The stock step's hand and line stay on the screen, the hand touching the stock (drawn
// mirrored where the stock is on the left edge), and the line keeps the hand and the counters
// in sight (in landscape they lie below the stock), for either hand.
TEST(FirstGameGuideStockStepTest, PointerAndLineStayOnScreenClearOfTheCounters) {
  for (SizeI screen : {SizeI{450, 800}, SizeI{800, 450}}) {
    for (bool leftHand : {false, true}) {
      SCOPED_TRACE(std::to_string(screen.width) + (leftHand ? " left hand" : " right hand"));
      TableHarness table(screen);
      AppStatisticsData& statistics = AppStatisticsData::Instance();
      statistics.ShowGuide = true;
      statistics.GuideIndex = 1;
      table.PlayDeal(PreparedDeal());
      if (leftHand) table.Command("hand left");
      table.Frames(3);
      ASSERT_TRUE(table.Page().Guide().PointerShown());
      Node& root = table.Page().GetNode();
      const Node* pointer = root.FindDescendant("GuideGo");
      const Node* hand = pointer->Find("Hand");
      const Node* line = pointer->Find("Line");
      const Node* strip = root.FindDescendant("Strip");
      ASSERT_TRUE(hand && line && strip);
      const Node& stockTop = table.Page().CardView(table.Page().Table().washedCardsList.back())->GetNode();
      const Vec3 stock = table.Page().CardView(table.Page().Table().washedCardsList.back())->CurrentPosition();
      EXPECT_FLOAT_EQ(pointer->LocalPosition().x, stock.x - 50);
      EXPECT_FLOAT_EQ(pointer->LocalPosition().y, stock.y - 40);
      const RectF screenBox = WorldBox(root.GetCanvas()->GetNode());
      EXPECT_TRUE(Inside(WorldBox(*hand), screenBox));
      EXPECT_TRUE(Overlap(WorldBox(*hand), WorldBox(*stockTop.Find("back"))));
      EXPECT_TRUE(Inside(WorldBox(*line), screenBox));
      EXPECT_FALSE(Overlap(WorldBox(*line), WorldBox(*hand)));
      EXPECT_FALSE(Overlap(WorldBox(*line), WorldBox(*strip)));
    }
  }
}

// At start-up the table is laid out before its saved game comes back: that layout finds no
// cards and must not end the guide the saved game is to resume with.
TEST(FirstGameGuideStartTest, ALayoutBeforeTheSavedGameReturnsLeavesTheGuideRunning) {
  TableHarness table;
  AppStatisticsData& statistics = AppStatisticsData::Instance();
  statistics.ShowGuide = true;
  statistics.GuideIndex = 1;
  AppGameData::Instance().Status = GameStatus::Playing;
  table.Platform().Resize(800, 450);
  table.Frames(3);
  EXPECT_TRUE(statistics.ShowGuide);
  EXPECT_EQ(statistics.GuideIndex, 1);
  EXPECT_FALSE(table.Page().Guide().PointerShown());
}

}  // namespace
}  // namespace tessaly
