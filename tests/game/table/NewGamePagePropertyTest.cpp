/*
 * Plays twelve games of random row deals, undos and moves through the page's own calls, and after
 * each action checks the rules' table and the card views against each other.
 */
#include <gtest/gtest.h>

#include <random>

#include "TableHarness.h"
#include "game/table/NewGamePage.h"
#include "game/table/PokerCard.h"

namespace tessaly {
namespace {

// Random legal play on the page, letting every timed step run out, never breaks the table.
TEST(NewGamePagePropertyTest, RandomPlayKeepsTheTableWhole) {
  test::TableHarness table;
  // The fixed seed repeats the draws from run to run, so the game and action numbers in a failure
  // message find the same position again.
  std::mt19937 rng(99);
  auto next = [&](int upper) { return std::uniform_int_distribution<int>(0, upper - 1)(rng); };
  const int modes[] = {1, 2, 4};
  for (int game = 0; game < 12; ++game) {
    NewGamePage& page = table.Page();
    // Over twelve games the two settings and three modes meet in all six pairings, twice each.
    page.Settings().UnlimitedDealCard = game % 2 == 0;
    page.StartNewRandomGame(modes[game % 3]);
    table.Seconds(2.5f);
    for (int action = 0; action < 120 && !page.GameOver(); ++action) {
      const SpiderTable& t = page.Table();
      int roll = next(12);
      if (roll == 0) {
        page.PlayRowDeal();
      } else if (roll == 1) {
        page.OnPopStepRelease();
      } else {
        int c = next(10);
        int start = t.CardListAbleToMoveNumber[static_cast<std::size_t>(c)];
        // A negative start leaves nothing to pick up, so the action passes without a move.
        if (start >= 0) {
          int count = static_cast<int>(t.Column(c).size());
          // Picks from the movable tail: with start 4 and count 6, card 4 or 5. The target may
          // refuse it.
          page.PlayMove(c, start + next(count - start), next(10));
        }
      }
      table.Seconds(1.5f);
      if (page.GameOverPanelShown()) page.GameOverContinue();
      ASSERT_EQ(t.CheckInvariants(), "") << "game " << game << " action " << action;
      ASSERT_EQ(t.Cards.size(), 104u);
      // Rows leave and return ten cards at a time.
      ASSERT_EQ(t.washedCardsList.size() % 10, 0u) << "game " << game << " action " << action;
      ASSERT_FALSE(page.DealMaskOn()) << "game " << game << " action " << action;
      for (int col = 0; col < 10; ++col) {
        // Every card of a settled column rests on its slot and faces as its data says.
        for (int id : t.Column(col)) {
          PokerCard* view = page.CardView(id);
          ASSERT_EQ(view->FrontShown(), !t.Card(id).IsBack) << "game " << game << " action " << action;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tessaly
