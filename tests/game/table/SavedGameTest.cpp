#include "game/table/SavedGame.h"

#include <gtest/gtest.h>

#include "TableHarness.h"
#include "game/table/ColumnLayout.h"
#include "game/table/NewGamePage.h"
#include "game/table/PokerCard.h"

namespace tessaly {
namespace {

using test::SuitDeal;
using test::TableHarness;

// What is wrong with a table a player gets back, empty when it is whole: every card in one
// list, no complete suit left in a column, every column ending face up, and the collection
// and the stock drawn on their piles.
std::string WholeTable(const NewGamePage& page) {
  const SpiderTable& table = page.Table();
  if (std::string error = table.CheckInvariants(); !error.empty()) return error;
  if (!table.SelectedCardsList.empty()) return "cards still in the hand";
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    if (table.IsCompleteSuit(c)) return "a complete suit left in column " + std::to_string(c);
    int exposed = table.ExposedCard(c);
    if (exposed >= 0 && table.Card(exposed).IsBack) return "column " + std::to_string(c) + " ends face down";
  }
  auto onSlot = [&](int id, Vec3 slot) {
    Vec3 at = page.CardView(id)->CurrentPosition();
    return at.x == slot.x && at.y == slot.y;
  };
  const auto& collected = table.CollectionCardsList;
  for (std::size_t k = 0; k < collected.size(); ++k) {
    if (!onSlot(collected[k], page.Layout().CollectedPile(static_cast<int>(k / 13))))
      return "collected card " + std::to_string(k) + " is not on its pile";
  }
  const auto& stock = table.washedCardsList;
  for (std::size_t k = 0; k < stock.size(); ++k) {
    if (!onSlot(stock[k], page.Layout().StockSlot(static_cast<int>(k))))
      return "stock card " + std::to_string(k) + " is not on its pile";
  }
  return {};
}

// Stores the game as the full save does for a game under way and brings it back on an
// emptied table, as the next start does.
void SaveAndResume(TableHarness& table) {
  NewGamePage& page = table.Page();
  AppGameData& record = page.Progress();
  record.GameContinue = true;
  page.GameDataSave(record);
  page.ClearGame();
  page.StartGame(true);
  table.Frames(1);
}

TEST(SavedGameTest, ASaveDuringACollectionOrItsUndoStoresAWholeTable) {
  struct Case {
    const char* name;
    bool undo;      // save during the undo of the collection instead of the collection
    float seconds;  // after the ace's drop, or after the undo
  };
  const Case cases[] = {
      {"as the ace lands", false, 0},        {"before the suit leaves", false, 0.1f},
      {"while the suit flies", false, 0.4f}, {"before the card under it turns", false, 0.9f},
      {"as the undo starts", true, 0},       {"while the suit comes back", true, 0.3f},
      {"before the ace goes back", true, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableHarness table;
    table.PlayDeal(SuitDeal(), 4);
    for (int row = 0; row < 5; ++row) {
      table.Command("tap stock");
      table.Seconds(0.6f);
    }
    table.Command("drag Spade7 to column 0");
    table.Seconds(0.5f);
    table.Command("drag Spade1 to column 0");
    if (c.undo) {
      table.Seconds(1.5f);
      if (table.Page().GameOverPanelShown()) table.Command("tap gameover.continue");
      table.Command("tap undo");
    }
    table.Seconds(c.seconds);
    SaveAndResume(table);
    const NewGamePage& page = table.Page();
    EXPECT_EQ(WholeTable(page), "");
    const SpiderTable& resumed = page.Table();
    if (c.undo) {
      EXPECT_TRUE(resumed.CollectionCardsList.empty());
      EXPECT_EQ(resumed.Card(resumed.ExposedCard(3)).Name(), "Spade1") << "the ace went back";
    } else {
      EXPECT_EQ(resumed.CollectionCardsList.size(), 13u);
      ASSERT_FALSE(resumed.UserStepList.empty());
      EXPECT_EQ(resumed.UserStepList.back().ToColumn, 11) << "the collection is the last step";
    }
  }
}

}  // namespace
}  // namespace tessaly
