// Cards that are still moving when the table changes under them: a turn of the screen
// during the opening deal, a glide that is stopped before it arrives.

#include <gtest/gtest.h>

#include "TableHarness.h"
#include "game/table/PokerCard.h"
#include "scene/Node.h"
#include "scene/TweenManager.h"

namespace tessaly::test {
namespace {

// Nine of spades exposed on column 0, ten of spades on column 1.
std::vector<CardReStart> NineBesideTen() {
  return DealWith({"9S", "10S", "KH", "KH", "KH", "KH", "KH", "KH", "KH", "KH"});
}

PokerCard* FaceUpCard(TableHarness& table, const std::string& name) {
  for (int id = 0; id < 104; ++id) {
    PokerCard* card = table.Page().CardView(id);
    if (card && card->GetNode().Name() == name && card->FrontShown()) return card;
  }
  return nullptr;
}

int MovesAfterNineOntoTen(TableHarness& table) {
  table.Command("drag Spade9 to column 1");
  table.Seconds(0.5f);
  return table.Dump()["moves"].get<int>();
}

TEST(CardGlideTest, ATurnEarlyInTheOpeningDealLandsEveryCardForTheNewShape) {
  // The first cards of the deal are still in the air at these frames.
  for (int frame : {1, 2, 5, 8}) {
    TableHarness table;
    table.Page().StartPreparedGame(NineBesideTen(), 1);
    table.Frames(frame);
    table.Platform().Resize(800, 450);
    table.Seconds(3);
    const auto dealt = table.Dump()["columns"];
    table.Page().RefreshLeftHand();  // lays the table out afresh for the same shape
    table.Seconds(1);
    const auto laidOut = table.Dump()["columns"];
    for (int c = 0; c < 10; ++c) {
      EXPECT_EQ(dealt[c]["cards"], laidOut[c]["cards"]) << "turned at frame " << frame << ", column " << c;
    }
    EXPECT_EQ(MovesAfterNineOntoTen(table), 1) << "turned at frame " << frame;
  }
}

TEST(CardGlideTest, AGlideStoppedPartWayLeavesTheCardFreeToPickUp) {
  TableHarness table;
  table.PlayDeal(NineBesideTen());
  PokerCard* nine = FaceUpCard(table, "Spade9");
  ASSERT_NE(nine, nullptr);
  const Vec3 home = nine->CurrentPosition();
  nine->MoveTo(home + Vec3{0, -30, 0}, 0.5f, 0, true);
  table.Frames(3);
  table.GetScene().Tweens().KillTweensOf(&nine->GetNode());
  table.Frames(1);
  EXPECT_FALSE(nine->Gliding());
  EXPECT_EQ(MovesAfterNineOntoTen(table), 1);
}

}  // namespace
}  // namespace tessaly::test
