// Every built-in deal's stored solution played on the game's own table, headless, as a
// player would: the solver and the game must agree on every rule down to the win.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoredSolution.h"
#include "TableHarness.h"
#include "game/engine/DealText.h"
#include "game/engine/GameStatus.h"
#include "game/table/NewGamePage.h"

namespace tessaly::solver {
namespace {

// Lets the page's timers run out (collections, row deals, turning cards) before the next
// action, as a player who waits for the table to settle.
void Settle(test::TableHarness& table) {
  table.Seconds(0.35f);
  for (int frame = 0; frame < 600 && table.Page().DealMaskOn(); ++frame) table.Frames(1);
  table.Seconds(0.05f);
}

// Plays the actions; returns the first one the page refused, or an empty text.
std::string Play(test::TableHarness& table, const std::vector<Action>& solution) {
  NewGamePage& page = table.Page();
  for (std::size_t i = 0; i < solution.size(); ++i) {
    const Action& action = solution[i];
    const std::string where = "action " + std::to_string(i) + " (" + action.ToText() + ")";
    if (action.kind == Action::Kind::Deal) {
      std::size_t stock = page.Table().washedCardsList.size();
      page.PlayRowDeal();
      if (page.Table().washedCardsList.size() != stock - 10) return where + ": no row dealt";
    } else {
      int length = static_cast<int>(page.Table().Column(action.from).size());
      if (!page.PlayMove(action.from, length - action.count, action.to)) {
        return where + ": the table refused the move";
      }
      int moved = length - static_cast<int>(page.Table().Column(action.from).size());
      if (moved != action.count) {
        return where + ": " + std::to_string(moved) + " cards moved";
      }
    }
    Settle(table);
    if (page.GameOverPanelShown()) return where + ": the game called the deal lost";
    if (std::string broken = page.Table().CheckInvariants(); !broken.empty()) {
      return where + ": " + broken;
    }
  }
  return {};
}

TEST(BuiltInDealReplayTest, EveryStoredSolutionWinsOnTheGameTable) {
  for (const BuiltIn& b : AllBuiltIns()) {
    SCOPED_TRACE(b.Name());
    DealText::Parsed deal = DealText::Parse(ReadText(b.DealPath()));
    ASSERT_TRUE(deal.Playable()) << deal.error.Describe();
    std::string error;
    std::vector<Action> solution = ReadSolution(b.SolutionPath(), error);
    ASSERT_TRUE(error.empty()) << error;

    test::TableHarness table;
    ASSERT_FALSE(table.Page().Settings().UnlimitedDealCard);
    table.PlayDeal(deal.entries, b.mode);
    ASSERT_EQ(table.Page().Progress().Status, GameStatus::Playing);
    EXPECT_EQ(Play(table, solution), "");
    EXPECT_EQ(GameStatusName(table.Page().Progress().Status), std::string("Win"));
    EXPECT_TRUE(table.Page().Table().IsWon());
    EXPECT_FALSE(table.Page().GameOverPanelShown()) << "the game called a won deal lost";
  }
}

}  // namespace
}  // namespace tessaly::solver
