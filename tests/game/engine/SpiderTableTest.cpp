/*
 * Checks the rules of the table on small layouts written as text, where # marks a face-down card
 * and the last card of a column is the exposed one. A move runs in stages: a run is picked up into
 * the selection, dropped on a column, any remainder goes back, and a completed suit is collected
 * in a separate call. Each change of the table records a UserStep, which undo later reverses,
 * newest first. The tests compare column text, recorded steps and the table's own invariants, and
 * then cover the search for hints and dead ends.
 */
#include "game/engine/SpiderTable.h"

#include <gtest/gtest.h>

#include "game/engine/Deck.h"
#include "game/engine/TableFixture.h"

namespace tessaly {
namespace {

using test::ColumnText;
using test::MakeTable;
using test::PickUp;
using test::TableSetup;

// Stock of n face-down aces, enough for row deals.
std::string Stock(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "AC ";
  return s;
}

TEST(SpiderTableTest, MovableRunStart) {
  struct Case {
    const char* column;
    int start;
  };
  // The start is the index of the first card of the face-up, same-suit, descending run at the end
  // of the column, or -1 for an empty one. In 9S 8S 7H the change of suit leaves just the 7H,
  // index 2.
  const Case cases[] = {
      {"", -1},
      {"5S", 0},
      {"#5S", 0},  // the exposed card counts even before it turns up
      {"9S 8S 7H", 2},
      {"9S 8S 7S", 0},
      {"#KS 9S 8S 7S", 1},
      {"#9S 8S", 1},
      {"9S 7S", 1},
      {"8S 9S", 1},
      {"QH JH 10S 9S", 2},
  };
  for (const Case& c : cases) {
    TableSetup setup;
    setup.columns[0] = c.column;
    SpiderTable table = MakeTable(setup);
    EXPECT_EQ(table.CardListAbleToMoveNumber[0], c.start) << c.column;
    for (int i = 0; i < static_cast<int>(table.Column(0).size()); ++i) {
      // Every card above the movable run is masked, and the cards of the run are not.
      EXPECT_EQ(table.IsMasked(0, i), i < c.start) << c.column << " card " << i;
    }
  }
}

TEST(SpiderTableTest, OpeningDealAndRowsFollowTheDealList) {
  auto deal = Deck::RandomDeal(4, Deck::DefaultRandom());
  SpiderTable table;
  table.Init104CardsForRestart(deal);
  auto dealt = table.Deal54Cards();
  ASSERT_EQ(dealt.size(), 54u);
  table.EndOpeningDeal();
  EXPECT_EQ(table.washedCardsList.size(), 50u);
  // 54 cards over ten columns make five full rows, with four cards left over for columns 0 to 3.
  const std::size_t sizes[] = {6, 6, 6, 6, 5, 5, 5, 5, 5, 5};
  for (int c = 0; c < 10; ++c) {
    const auto& column = table.Column(c);
    ASSERT_EQ(column.size(), sizes[c]) << c;
    for (std::size_t i = 0; i < column.size(); ++i) {
      EXPECT_EQ(table.Card(column[i]).IsBack, i + 1 < column.size()) << c << "/" << i;
      // Card i of the deal went to column i mod 10 at index i div 10, from entry 103 - i.
      int dealIndex = static_cast<int>(i) * 10 + c;
      const CardData& card = table.Card(column[i]);
      EXPECT_EQ(card.CardNumber, deal[static_cast<std::size_t>(103 - dealIndex)].CardNumber);
      EXPECT_EQ(card.CardSuit, deal[static_cast<std::size_t>(103 - dealIndex)].CardSuit);
    }
    EXPECT_EQ(table.CardListAbleToMoveNumber[c], static_cast<int>(sizes[c]) - 1);
  }
  // The place in the returned list follows from the address. The first 44 cards are dealt face
  // down and the last ten, one for each column, face up.
  for (const auto& d : dealt) EXPECT_EQ(d.faceUp, &d - &dealt[0] >= 44);
  for (int row = 0; row < 5; ++row) {
    ASSERT_EQ(table.CanDealRow(true), SpiderTable::RowDealCheck::Allowed);
    auto cards = table.DealRow();
    for (int c = 0; c < 10; ++c) {
      const CardData& card = table.Card(cards[c]);
      // The opening deal used entries 103 down to 50, so the first row starts at 49 and each
      // further row ten entries lower.
      const auto& entry = deal[static_cast<std::size_t>(49 - 10 * row - c)];
      EXPECT_EQ(card.CardNumber, entry.CardNumber);
      EXPECT_EQ(card.CardSuit, entry.CardSuit);
      EXPECT_FALSE(card.IsBack);
      EXPECT_EQ(table.ExposedCard(c), cards[c]);
    }
  }
  EXPECT_TRUE(table.washedCardsList.empty());
  EXPECT_EQ(table.CanDealRow(true), SpiderTable::RowDealCheck::TooFewCards);
  EXPECT_EQ(table.CheckInvariants(), "");
}

TEST(SpiderTableTest, OpeningDealNeedsAFullStock) {
  SpiderTable table;
  // One card short of a full deck, the opening deal must refuse as a whole and leave the stock
  // untouched.
  table.Init104CardsForRestart(std::vector<CardReStart>(103));
  EXPECT_TRUE(table.Deal54Cards().empty());
  EXPECT_EQ(table.washedCardsList.size(), 103u);
}

TEST(SpiderTableTest, EmptyColumnRuleForRowDeals) {
  using Check = SpiderTable::RowDealCheck;
  struct Case {
    const char* name;
    const char* column0;
    const char* column1;
    int stock;
    bool unlimited;
    Check expected;
  };
  // An empty column blocks the row deal only if some other column holds a card outside its movable
  // run, whether face down or of a mixed suit. The unlimited option lifts this rule but not the
  // need for ten cards.
  const Case cases[] = {
      {"no empty column", "5S", "#3H 4D", 10, false, Check::Allowed},
      {"empty column and a covered card", "", "#3H 4D", 10, false, Check::EmptyColumn},
      {"empty column, covered card, unlimited", "", "#3H 4D", 10, true, Check::Allowed},
      {"empty column and only single runs", "", "9S 8S", 10, false, Check::Allowed},
      {"empty column and a mixed run", "", "9H 8S", 10, false, Check::EmptyColumn},
      {"nine cards left", "5S", "6S", 9, true, Check::TooFewCards},
  };
  for (const Case& c : cases) {
    TableSetup setup;
    // Eight columns of a single king neither are empty nor hold a blocked card, so columns 0 and 1
    // decide the result.
    setup.columns = {c.column0, c.column1, "KS", "KS", "KS", "KS", "KS", "KS", "KS", "KS"};
    setup.stock = Stock(c.stock);
    EXPECT_EQ(MakeTable(setup).CanDealRow(c.unlimited), c.expected) << c.name;
  }
}

TEST(SpiderTableTest, RowDealTakesTopCardsColumnZeroFirstAndIsUndoneExactly) {
  TableSetup setup;
  setup.columns = {"#2S 3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "QS"};
  // The top of the stock is the end of the text. Column 0 gets QH, column 9 gets 3H, and AH and 2H
  // stay behind.
  setup.stock = "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH";
  SpiderTable table = MakeTable(setup);
  auto stockBefore = table.washedCardsList;
  table.DealRow();
  // A row deal is recorded with source -2 for the stock, destination -1 and ten cards.
  EXPECT_EQ(table.UserStepList.back(), (UserStep{false, -2, -1, false, 10}));
  EXPECT_EQ(ColumnText(table, 0), "#2S 3S QH");
  EXPECT_EQ(ColumnText(table, 9), "QS 3H");
  EXPECT_EQ(table.CardListAbleToMoveNumber[0], 2);
  auto undo = table.UndoUserStep(table.UserStepList.back());
  ASSERT_TRUE(undo.applied);
  EXPECT_EQ(undo.stockPile, 0);
  // The whole list is compared because the cards must go back in reverse order. The next row would
  // otherwise come out differently.
  EXPECT_EQ(table.washedCardsList, stockBefore);
  EXPECT_EQ(ColumnText(table, 0), "#2S 3S");
  for (int id : table.washedCardsList) EXPECT_TRUE(table.Card(id).IsBack);
  EXPECT_EQ(table.CheckInvariants(), "");
}

TEST(SpiderTableTest, PickingUpOnlyTheMovableRun) {
  TableSetup setup;
  // Only 7H at index 3 can be moved, since its suit differs from the 8S above it.
  setup.columns[0] = "#4D 9S 8S 7H";
  SpiderTable table = MakeTable(setup);
  EXPECT_FALSE(PickUp(table, 0, 1)) << "8S lies above the movable run";
  EXPECT_FALSE(PickUp(table, 0, -1)) << "a face-down card is never picked up";
  // The refused attempts must leave the column complete, with nothing taken into the selection.
  EXPECT_EQ(table.Column(0).size(), 4u);
  EXPECT_TRUE(PickUp(table, 0, 3));
  EXPECT_EQ(table.SelectedCardsList.size(), 1u);
  EXPECT_EQ(ColumnText(table, 0), "#4D 9S 8S");
}

TEST(SpiderTableTest, WhichColumnsAcceptASelection) {
  TableSetup setup;
  setup.columns = {"9S 8S 7S", "8D", "10H", "JH", "7C", "", "9H", "AS", "KC", "2H"};
  SpiderTable table = MakeTable(setup);
  ASSERT_TRUE(PickUp(table, 0, 0));
  auto allow = table.CheckSelectCardAllowMoveIn(0);
  // 8D takes just the 7S, 9H takes 8S 7S, 10H takes the whole run and the empty column takes
  // anything. A column counts as accepting even when only the lower part of the run fits, and the
  // source never does.
  const bool expected[] = {false, true, true, false, false, true, true, false, false, false};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(allow[c], expected[c]) << c;
  // A source of -2 is no column, and the answer is that no column accepts.
  EXPECT_EQ(table.CheckSelectCardAllowMoveIn(-2), (std::array<bool, 10>{}));
}

TEST(SpiderTableTest, DroppedRunSplitsOntoAColumnOfAnotherSuit) {
  TableSetup setup;
  setup.columns = {"#3H 9S 8S 7S", "8D"};
  SpiderTable table = MakeTable(setup);
  ASSERT_TRUE(PickUp(table, 0, 1));
  // 8D fits 7S, the card at index 2 of the selection, so the run is cut there. 9S and 8S stay
  // selected until they are sent back.
  auto result = table.CardsFromSelectedToPlayPool(1, false);
  ASSERT_TRUE(result.moved);
  EXPECT_EQ(result.split, 2);
  EXPECT_EQ(result.turnedCard, -1) << "a partial run exposes nothing";
  EXPECT_EQ(ColumnText(table, 1), "8D 7S");
  // The step counts the one card that moved, not the three that were picked up, so undo takes back
  // just that one.
  EXPECT_EQ(table.UserStepList.back(), (UserStep{false, 0, 1, false, 1}));
  EXPECT_EQ(table.SelectedCardsList.size(), 2u);
  auto back = table.BackToTheOriginalColumn();
  // Column 0 held only the face-down 3H when the two cards returned, which is the count from
  // before their return.
  EXPECT_EQ(back.countBefore, 1);
  EXPECT_EQ(ColumnText(table, 0), "#3H 9S 8S");
  // The column lost its 7S, so its mask is worked out again before the invariants are checked.
  table.RefreshOneColumnMask(0);
  EXPECT_EQ(table.CheckInvariants(), "");
}

TEST(SpiderTableTest, RefusedDropChangesNothing) {
  TableSetup setup;
  setup.columns = {"9S 8S", "QD"};
  SpiderTable table = MakeTable(setup);
  // The cards are out of their column while selected. The refused drops below leave them in the
  // selection, and BackToTheOriginalColumn restores the column.
  ASSERT_TRUE(PickUp(table, 0, 0));
  EXPECT_FALSE(table.CardsFromSelectedToPlayPool(1, false).moved);
  EXPECT_FALSE(table.CardsFromSelectedToPlayPool(0, false).moved) << "own column";
  EXPECT_FALSE(table.CardsFromSelectedToPlayPool(10, false).moved);
  EXPECT_TRUE(table.UserStepList.empty());
  table.BackToTheOriginalColumn();
  EXPECT_EQ(ColumnText(table, 0), "9S 8S");
}

TEST(SpiderTableTest, MovingAWholeRunTurnsUpTheExposedCard) {
  struct Case {
    const char* name;
    const char* destination;
  };
  const Case cases[] = {{"onto a ten", "10H"}, {"into an empty column", ""}};
  for (const Case& c : cases) {
    TableSetup setup;
    setup.columns = {"#3H 9S 8S", c.destination};
    SpiderTable table = MakeTable(setup);
    ASSERT_TRUE(PickUp(table, 0, 1));
    auto result = table.CardsFromSelectedToPlayPool(1, false);
    ASSERT_TRUE(result.moved) << c.name;
    // A card id here says which card was turned up, whereas -1 would mean that none was.
    EXPECT_GE(result.turnedCard, 0) << c.name;
    EXPECT_EQ(ColumnText(table, 0), "3H") << c.name;
    // The step remembers that the card below had been face down, so that undo can turn it back.
    EXPECT_TRUE(table.UserStepList.back().PreCardIsBack) << c.name;
    EXPECT_EQ(table.UserStepList.back().CardCount, 2) << c.name;
    EXPECT_EQ(table.CheckInvariants(), "") << c.name;
  }
}

TEST(SpiderTableTest, EmptyColumnTakesAnyRunWhole) {
  TableSetup setup;
  setup.columns = {"KH 6S 5S 4S", ""};
  SpiderTable table = MakeTable(setup);
  ASSERT_TRUE(PickUp(table, 0, 1));
  // The second argument marks a tap, which moves a run whole or not at all. An empty column takes
  // any card first, so nothing is split.
  auto result = table.CardsFromSelectedToPlayPool(1, true);
  ASSERT_TRUE(result.moved);
  EXPECT_TRUE(result.toEmpty);
  EXPECT_EQ(ColumnText(table, 1), "6S 5S 4S");
  EXPECT_EQ(table.CardListAbleToMoveNumber[1], 0);
  // The KH left behind was already face up, so the step records no turned card.
  EXPECT_EQ(table.UserStepList.back(), (UserStep{false, 0, 1, false, 3}));
}

TEST(SpiderTableTest, TapFindsTheBestColumn) {
  struct Case {
    const char* name;
    std::array<std::string, 10> columns;
    int expected;
  };
  // Columns not listed are empty, so in the first case the ten also wins against empty columns. A
  // fitting card of the same suit beats one of another suit, and among those a run led by its king
  // comes first. An empty column is the last choice and the lowest one is taken, which is why the
  // case without any target fills all ten columns.
  const Case cases[] = {
      {"the only ten", {"9S 8S 7S", "10H", "QD"}, 1},
      {"a ten of the same suit wins", {"9S 8S 7S", "10H", "", "QD", "#2C 10S"}, 4},
      {"a king-led run of the suit wins", {"9S 8S 7S", "10S", "JD", "KS QS JS 10S"}, 3},
      {"same suit under another suit's king", {"9S 8S 7S", "KH 10S", "10D"}, 1},
      {"an empty column when nothing fits", {"9S 8S 7S", "QD", "", "5H"}, 2},
      {"nothing at all", {"9S 8S 7S", "QD", "5H", "AS", "KS", "KS", "KS", "KS", "KS", "KS"}, -1},
      {"never its own column", {"", "9S 8S 7S", "QD", "5H"}, 0},
  };
  for (const Case& c : cases) {
    TableSetup setup;
    setup.columns = c.columns;
    SpiderTable table = MakeTable(setup);
    // The run sits in column 0 or, in the last case, in column 1, so the source is found from the
    // text of column 0.
    int source = c.columns[0] == "9S 8S 7S" ? 0 : 1;
    ASSERT_TRUE(PickUp(table, source, 0)) << c.name;
    EXPECT_EQ(table.FindColumnToAutoMove(), c.expected) << c.name;
  }
}

TEST(SpiderTableTest, TapMovesRunWholeOnlyOntoAMatchingCard) {
  TableSetup setup;
  setup.columns = {"9S 8S 7S", "8H"};
  SpiderTable table = MakeTable(setup);
  ASSERT_TRUE(PickUp(table, 0, 0));
  // 8H would take the 7S in a drag, as a drop may split the run, but the tap needs a place for the
  // 9S.
  EXPECT_FALSE(table.CardsFromSelectedToPlayPool(1, true).moved) << "a tap never splits";
  EXPECT_EQ(table.SelectedCardsList.size(), 3u);
}

TEST(SpiderTableTest, CompletingASuitByAMove) {
  struct Case {
    const char* name;
    const char* destination;
    bool completes;
  };
  // The move succeeds in every case because 8H fits the face-up 9H. Only thirteen face-up cards of
  // one suit from king to ace complete a suit.
  const Case cases[] = {
      {"king to nine waiting", "#5C KH QH JH 10H 9H", true},
      {"a face-down card inside the run", "#KH QH JH 10H 9H", false},
      {"another suit's king", "KS QH JH 10H 9H", false},
  };
  for (const Case& c : cases) {
    TableSetup setup;
    setup.columns = {"#2D 8H 7H 6H 5H 4H 3H 2H AH", c.destination};
    SpiderTable table = MakeTable(setup);
    ASSERT_TRUE(PickUp(table, 0, 1));
    auto move = table.CardsFromSelectedToPlayPool(1, false);
    ASSERT_TRUE(move.moved) << c.name;
    EXPECT_EQ(move.completesSuit, c.completes) << c.name;
    // MoveCanCollect keeps the column that waits for its collection, or -1. The move itself leaves
    // the suit on the table.
    EXPECT_EQ(table.MoveCanCollect, c.completes ? 1 : -1) << c.name;
    if (!c.completes) continue;
    auto collected = table.CollectCard(1);
    ASSERT_EQ(collected.cards.size(), 13u);
    // Cards leave from the end of the column, so the ace comes first and the king last.
    EXPECT_EQ(table.Card(collected.cards.front()).CardNumber, 1);
    EXPECT_EQ(table.Card(collected.cards.back()).CardNumber, 13);
    EXPECT_TRUE(collected.preCardIsBack);
    // CollectCard leaves the exposed 5C face down, and turning it up takes a separate
    // CheckLastCard.
    EXPECT_EQ(ColumnText(table, 1), "#5C");
    // Destination 11 stands for the collection, and the fourth value records that the card under
    // the king was face down.
    EXPECT_EQ(table.UserStepList.back(), (UserStep{false, 1, 11, true, 13}));
    EXPECT_EQ(table.CheckInvariants(), "");
  }
}

TEST(SpiderTableTest, CollectionFillsPilesInOrder) {
  TableSetup setup;
  setup.columns = {"KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH", "KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D AD"};
  setup.collectedSuits = 2;
  SpiderTable table = MakeTable(setup);
  // Two suits are already gone and occupy piles 0 and 1, so the next ones are 2 and 3. With the 26
  // cards from the setup, the total reaches 52.
  EXPECT_EQ(table.CollectCard(0).pile, 2);
  EXPECT_EQ(table.CollectCard(1).pile, 3);
  EXPECT_EQ(table.CollectionCardsList.size(), 52u);
  // A second call on the emptied column returns no cards and must not disturb the piles.
  EXPECT_FALSE(table.CollectCard(1).cards.size()) << "nothing left to collect";
  EXPECT_EQ(table.CheckInvariants(), "");
}

TEST(SpiderTableTest, UndoOfAMoveAndOfACollection) {
  TableSetup setup;
  setup.columns = {"#2D 8H 7H 6H 5H 4H 3H 2H AH", "#5C KH QH JH 10H 9H"};
  SpiderTable table = MakeTable(setup);
  ASSERT_TRUE(PickUp(table, 0, 1));
  table.CardsFromSelectedToPlayPool(1, false);
  table.CollectCard(1);
  // Turning up the 5C after the collection gives the undo something to turn back.
  ASSERT_TRUE(table.CheckLastCard(1));
  ASSERT_EQ(table.UserStepList.size(), 2u);
  EXPECT_EQ(ColumnText(table, 0), "2D");

  // The collection has to be undone before the move, because the move's eight cards are among the
  // thirteen collected ones. The step is passed by index since undo does not remove it from the
  // list.
  auto collection = table.UndoUserStep(table.UserStepList[1]);
  ASSERT_TRUE(collection.applied);
  EXPECT_GE(collection.turnedBackCard, 0);
  EXPECT_EQ(ColumnText(table, 1), "#5C KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH");
  EXPECT_TRUE(table.CollectionCardsList.empty());
  // This is the reverse of collecting, where the ace went first, so the column gets its old order
  // back.
  EXPECT_EQ(table.Card(collection.cards.front()).CardNumber, 13) << "the king goes back first";

  auto move = table.UndoUserStep(table.UserStepList[0]);
  ASSERT_TRUE(move.applied);
  EXPECT_EQ(ColumnText(table, 0), "#2D 8H 7H 6H 5H 4H 3H 2H AH");
  EXPECT_EQ(ColumnText(table, 1), "#5C KH QH JH 10H 9H");
  // The 2D is face down again, so the movable run starts at index 1.
  EXPECT_EQ(table.CardListAbleToMoveNumber[0], 1);
  EXPECT_EQ(table.CheckInvariants(), "");
}

TEST(SpiderTableTest, UndoRefusesStepsThatDoNotFitTheTable) {
  TableSetup setup;
  setup.columns = {"5S", "4S", "", "KS", "KS", "KS", "KS", "KS", "KS", "KS"};
  SpiderTable table = MakeTable(setup);
  // The last three steps have the same source and destination, no cards, and a source beyond the
  // columns. Steps may come from a saved game, so each must be checked before any card moves.
  const UserStep steps[] = {
      {false, 0, 1, false, 3},    // more cards than the column holds
      {false, 0, 11, false, 13},  // nothing collected
      {false, -2, -1, false, 10}, // an empty column cannot give a card back
      {false, 3, 3, false, 1},
      {false, 0, 1, false, 0},
      {false, 12, 1, false, 1},
  };
  for (const UserStep& step : steps) {
    EXPECT_FALSE(table.UndoUserStep(step).applied) << step.ToString();
  }
  // A refused undo must not have moved part of the cards before it gave up.
  EXPECT_EQ(ColumnText(table, 0), "5S");
  EXPECT_EQ(ColumnText(table, 1), "4S");
}

TEST(SpiderTableTest, HintSearch) {
  struct Case {
    const char* name;
    std::array<std::string, 10> columns;
    int stock;
    std::vector<HintCardObj> hints;
  };
  // The exposed cards are fives, queens and eights, and none of them is one lower than another.
  // Nothing can move until a case changes a column.
  const std::array<std::string, 10> blocked = {"#AD 5S", "#AD 5H", "#AD 5C", "#AD 5D", "#AD QS",
                                               "#AD QH", "#AD QC", "#AD QD", "#AD 8S", "#AD 8H"};
  using Change = std::pair<int, const char*>;
  // Works on a copy, so the blocked layout stays the same for the other cases.
  auto with = [&](std::initializer_list<Change> changes) {
    auto columns = blocked;
    for (const auto& [c, column] : changes) columns[static_cast<std::size_t>(c)] = column;
    return columns;
  };
  // A hint holds the source column, the destination column and the index of the first card to
  // move, so {3, 7, 2} puts 3S, the third card of column 3, on the 4S in column 7. Source -2
  // points to the stock and source -1 to an empty column. In the case with 4D and 6H, the 4D could
  // go on any five but is sent to the 5D.
  const Case cases[] = {
      {"the lower part of a run finishes a suit",
       with({{3, "5S 4S 3S 2S AS"}, {7, "KS QS JS 10S 9S 8S 7S 6S 5S 4S"}}), 0, {{3, 7, 2}}},
      {"stock top when nothing moves", blocked, 10, {{-2, -1, -1}}},
      {"empty column when no run moves", with({{2, ""}}), 10, {{-1, 2, -1}}},
      {"no empty-column hint beside a run hint", with({{2, ""}, {9, "4H"}}), 10, {{9, 1, 0}}},
      {"same suit preferred, column order kept", with({{8, "4D"}, {9, "6H"}}), 0,
       {{0, 9, 1}, {1, 9, 1}, {2, 9, 1}, {3, 9, 1}, {8, 3, 0}}},
      {"only the lower part of a run fits, onto either eight", with({{3, "#AD 9D 8D 7D"}}), 0,
       {{3, 8, 3}, {3, 9, 3}}},
      {"the lower part comes after the stock and the whole runs", with({{3, "#AD 9D 8D 7D"}}), 10,
       {{-2, -1, -1}}},
      {"dead end", blocked, 0, {}},
  };
  for (const Case& c : cases) {
    TableSetup setup;
    setup.columns = c.columns;
    setup.stock = Stock(c.stock);
    SpiderTable table = MakeTable(setup);
    std::vector<HintCardObj> hints;
    bool found = table.HintOperate(false, hints);
    EXPECT_EQ(found, !c.hints.empty()) << c.name;
    // The dead-end test must agree with the search for hints, or the game could report an end
    // while a hint exists.
    EXPECT_EQ(table.HasAnyMove(), !c.hints.empty()) << c.name;
    ASSERT_EQ(hints.size(), c.hints.size()) << c.name;
    for (std::size_t i = 0; i < hints.size(); ++i) {
      // Comparing the text makes a failure show both hints in readable form.
      EXPECT_EQ(hints[i].ToString(), c.hints[i].ToString()) << c.name << " hint " << i;
    }
  }
}

TEST(SpiderTableTest, DeadEndTestWaitsForACompletedSuitToLeave) {
  // The move that completes a suit runs the dead-end test before the collection does: the
  // suit still blocks every run, yet the table it leaves behind has moves.
  TableSetup setup;
  // The last column holds a JD under a complete suit of hearts, so the JD cannot move until the
  // hearts are collected.
  setup.columns = {"#AD 5S", "#AD 5H", "#AD 5C", "#AD 5D", "#AD QS",
                  "#AD QH", "#AD QC", "#AD QD", "#AD 8S", "JD KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH"};
  SpiderTable table = MakeTable(setup);
  std::vector<HintCardObj> hints;
  EXPECT_FALSE(table.HintOperate(true, hints)) << "no run fits anywhere while the suit is there";
  // The hint search looks at the table as it stands, while HasAnyMove also counts what the waiting
  // collection will free.
  EXPECT_TRUE(table.HasAnyMove());
  table.CollectCard(9);
  EXPECT_TRUE(table.HasAnyMove()) << "JD onto a queen once the suit is gone";
}

}  // namespace
}  // namespace tessaly
