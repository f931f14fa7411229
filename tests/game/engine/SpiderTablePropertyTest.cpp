/*
 * Plays random games on the table data and checks after every action that the table is still
 * whole. Each seed decides the deal, the choice between move, row deal and undo, and their
 * details. At the end all recorded steps are undone, and the table must equal its snapshot taken
 * after the opening deal. A failure names its seed, and within a game also its action, so that it
 * can be played again.
 */
#include <gtest/gtest.h>

#include <random>

#include "game/engine/Deck.h"
#include "game/engine/SpiderTable.h"
#include "game/engine/TableFixture.h"

namespace tessaly {
namespace {

// Random legal play straight on the table data, with every timed step of the game run at
// once: moves with their collections, row deals with theirs, and undo.
class RandomPlayer {
 public:
  explicit RandomPlayer(unsigned seed) : rng_(seed) {}

  // The upper bound is exclusive and must be at least 1. How the distribution maps the engine's
  // output is left to the standard library, so a seed may play differently with another library.
  int Next(int upper) { return std::uniform_int_distribution<int>(0, upper - 1)(rng_); }

  void Move(SpiderTable& table) {
    int c = Next(10);
    int count = static_cast<int>(table.Column(c).size());
    if (count == 0) return;
    int start = table.CardListAbleToMoveNumber[static_cast<std::size_t>(c)];
    table.SelectedCardColumn = c;
    // The picked card lies anywhere from the start of the movable run to the end of the column.
    if (!table.RefreshSelected(start + Next(count - start))) return;
    auto allow = table.CheckSelectCardAllowMoveIn(c);
    std::vector<int> targets;
    for (int d = 0; d < 10; ++d) {
      if (allow[static_cast<std::size_t>(d)]) targets.push_back(d);
    }
    // Without a fitting column, and otherwise one time in eight, any column is tried, the source
    // included, so that refused drops are played too.
    int destination = targets.empty() || Next(8) == 0 ? Next(10) : targets[static_cast<std::size_t>(Next(static_cast<int>(targets.size())))];
    auto move = table.CardsFromSelectedToPlayPool(destination, Next(2) == 0);
    // A split leaves the upper part of the run selected and a refused drop leaves all of it.
    // Selected cards are in no column, so without this step the count of 104 would fail.
    if (!table.SelectedCardsList.empty()) table.BackToTheOriginalColumn();
    table.RefreshOneColumnMask(c);
    if (move.completesSuit) Collect(table, destination);
    for (int col = 0; col < 10; ++col) table.CheckLastCard(col);
  }

  void Deal(SpiderTable& table) {
    if (table.CanDealRow(Next(2) == 0) != SpiderTable::RowDealCheck::Allowed) return;
    table.DealRow();
    // One row can complete suits in several columns, so every column is looked at.
    for (int c = 0; c < 10; ++c) {
      if (table.IsCompleteSuit(c)) Collect(table, c);
    }
  }

  void Undo(SpiderTable& table) {
    if (table.UserStepList.empty()) return;
    UserStep last = table.UserStepList.back();
    table.UndoUserStep(last);
    table.UserStepList.pop_back();
    // A collection is followed by taking back one step more, normally the move or row deal that
    // led to it.
    if (last.IsCollection() && !table.UserStepList.empty()) {
      table.UndoUserStep(table.UserStepList.back());
      table.UserStepList.pop_back();
    }
  }

 private:
  void Collect(SpiderTable& table, int c) {
    // The suit has to leave first, because only then is the card below it exposed to be turned up,
    // and the mask depends on both.
    table.CollectCard(c);
    table.CheckLastCard(c);
    table.RefreshOneColumnMask(c);
  }

  std::mt19937 rng_;
};

std::string Snapshot(const SpiderTable& table) {
  std::string text;
  for (int c = 0; c < 10; ++c) text += test::ColumnText(table, c) + "|";
  // The stock is compared by card id and in order, so an undo that returns the right cards in the
  // wrong order is noticed.
  for (int id : table.washedCardsList) text += std::to_string(id) + ",";
  return text;
}

std::string Broken(const SpiderTable& table) {
  std::string error = table.CheckInvariants();
  if (!error.empty()) return error;
  // Stock, collected cards and columns together must hold all 104 cards. The selection is left out
  // on purpose, since none may remain after an action.
  std::size_t total = table.washedCardsList.size() + table.CollectionCardsList.size();
  for (int c = 0; c < 10; ++c) total += table.Column(c).size();
  if (total != 104 || table.Cards.size() != 104) return "cards lost or added";
  // The opening deal leaves 50 cards and rows take ten each, so any other remainder means that a
  // row was dealt or undone in part.
  if (table.washedCardsList.size() % 10 != 0) return "stock not a multiple of ten";
  return {};
}

TEST(SpiderTablePropertyTest, RandomPlayKeepsTheTableWholeAndUndoesToTheOpening) {
  for (unsigned seed = 1; seed <= 150; ++seed) {
    RandomPlayer player(seed);
    SpiderTable table;
    const int modes[] = {1, 2, 4};
    // The shuffle draws from the player's own generator, so one seed fixes both the deal and the
    // play. Seed 1 gives mode 2, seed 2 mode 4 and seed 3 mode 1.
    table.Init104CardsForRestart(
        Deck::RandomDeal(modes[seed % 3], [&](int upper) { return player.Next(upper); }));
    table.Deal54Cards();
    table.EndOpeningDeal();
    const std::string opening = Snapshot(table);
    for (int action = 0; action < 400 && !table.IsWon(); ++action) {
      // Of twenty rolls, one deals a row, one undoes and eighteen move. Frequent row deals would
      // use up the five rows early.
      int roll = player.Next(20);
      if (roll == 0) {
        player.Deal(table);
      } else if (roll == 1) {
        player.Undo(table);
      } else {
        player.Move(table);
      }
      std::string error = Broken(table);
      ASSERT_EQ(error, "") << "seed " << seed << " action " << action;
    }
    while (!table.UserStepList.empty()) {
      // UndoUserStep leaves the step in the list, so the caller removes it, and only after it was
      // applied.
      ASSERT_TRUE(table.UndoUserStep(table.UserStepList.back()).applied) << "seed " << seed;
      table.UserStepList.pop_back();
    }
    EXPECT_EQ(Snapshot(table), opening) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tessaly
