/*
 * Checks the bridge between the game's table and the solver: how a table becomes a solver
 * position, how one press of undo is replayed on a table, and how a solver action becomes a hint.
 * Tables are written as text, with # before a face-down card and the last card of a column on top.
 */
#include "game/winnable/TablePosition.h"

#include <gtest/gtest.h>

#include "game/engine/TableFixture.h"

namespace tessaly::winnable {
namespace {

using test::ColumnText;
using test::MakeTable;
using test::PickUp;
using test::TableSetup;

solver::Card S(int number) { return solver::Card::Make(solver::Suit::Spade, number); }

TEST(TablePositionTest, TheSolverSeesHiddenCardsAWaitingSuitAsCollectedAndTheStockInDealOrder) {
  TableSetup setup;
  setup.columns[0] = "#5H #9S 8S 7S";
  // A completed suit not yet collected, over a face-down card the collection will turn up.
  setup.columns[1] = "#3H KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS";
  setup.columns[2] = "4S";
  setup.stock = "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H";  // 10H on top: dealt first, to column 0
  solver::Position p = ToSolverPosition(MakeTable(setup), false);

  EXPECT_EQ(p.Length(0), 4);
  EXPECT_EQ(p.FaceDown(0), 2);
  EXPECT_EQ(p.At(0, 0), solver::Card::Make(solver::Suit::Heart, 5));  // face down, yet known
  EXPECT_EQ(p.At(0, 1), S(9));
  // Of the 14 cards written, the 13 of the waiting suit are left out, and the 3H beneath them
  // counts as turned up.
  EXPECT_EQ(p.Length(1), 1);
  EXPECT_EQ(p.FaceDown(1), 0);
  EXPECT_EQ(p.RowsLeft(), 1);
  p.Apply(solver::Action::Deal());
  // The last word of the stock lands on column 0 and the first on column 9, which was empty, so
  // the AH is at index 0 there.
  EXPECT_EQ(p.At(0, p.Length(0) - 1), solver::Card::Make(solver::Suit::Heart, 10));
  EXPECT_EQ(p.At(9, 0), solver::Card::Make(solver::Suit::Heart, 1));
}

TEST(TablePositionTest, UnlimitedDealingLetsARowGoOverAnEmptyColumn) {
  TableSetup setup;
  setup.columns[0] = "#5H 4S";
  setup.stock = "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H";
  SpiderTable table = MakeTable(setup);
  EXPECT_FALSE(ToSolverPosition(table, false).CanDeal());
  EXPECT_TRUE(ToSolverPosition(table, true).CanDeal());
  // The dealing rule is part of what makes two positions the same.
  EXPECT_NE(ToSolverPosition(table, false).Identity(), ToSolverPosition(table, true).Identity());
}

TEST(TablePositionTest, OnePressTakesBackACollectionWithTheMoveThatCompletedIt) {
  TableSetup setup;
  setup.columns[0] = "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S";
  setup.columns[1] = "#5H AS";
  setup.columns[2] = "9H";
  SpiderTable table = MakeTable(setup);
  ASSERT_TRUE(PickUp(table, 2, 0));
  ASSERT_TRUE(table.CardsFromSelectedToPlayPool(3, false).moved);  // 9H into an empty column
  ASSERT_TRUE(PickUp(table, 1, 1));
  ASSERT_TRUE(table.CardsFromSelectedToPlayPool(0, false).completesSuit);
  table.CollectCard(table.TakeMoveCanCollect());
  // The three steps are the 9H, the ace and the collection.
  ASSERT_EQ(table.UserStepList.size(), 3u);

  ASSERT_TRUE(UndoOnePress(table));
  // One press removed two steps, the collection and the ace's move, and left the earlier 9H move
  // alone.
  EXPECT_EQ(table.UserStepList.size(), 1u);
  EXPECT_EQ(ColumnText(table, 0), "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S");
  EXPECT_EQ(ColumnText(table, 1), "#5H AS");
  EXPECT_TRUE(table.CollectionCardsList.empty());
  ASSERT_TRUE(UndoOnePress(table));
  EXPECT_EQ(ColumnText(table, 2), "9H");
  // With nothing left to take back the call returns false, which is how a caller knows it has
  // reached the start.
  EXPECT_FALSE(UndoOnePress(table));
}

TEST(TablePositionTest, AnActionBecomesTheHintThatShowsIt) {
  TableSetup setup;
  setup.columns[4] = "#2C 9S 8S 7S";
  SpiderTable table = MakeTable(setup);
  // The action counts cards while the hint names the first card's index: 2 cards from a column of
  // 4 start at index 4 - 2 = 2. The 6 is the target column.
  EXPECT_EQ(HintFor(solver::Action::Move(4, 6, 2), table), HintCardObj(4, 6, 2));
  EXPECT_EQ(HintFor(solver::Action::Deal(), table), HintCardObj(-2, -1, -1));
}

}  // namespace
}  // namespace tessaly::winnable
