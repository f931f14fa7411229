// The deals shipped with the game and their stored solutions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimpleTable.h"
#include "StoredSolution.h"
#include "solver/DealText.h"
#include "solver/Position.h"

namespace tessaly::solver {
namespace {

TEST(BuiltInDealTest, EveryDealIsAProperDeckOfItsMode) {
  for (const BuiltIn& b : AllBuiltIns()) {
    std::string text = ReadText(b.DealPath());
    ASSERT_FALSE(text.empty()) << b.Name();
    // The parser accepts a trailing line end, as DealTextTest shows, so a stray one would pass the
    // parse below and has to be caught here.
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << b.Name() << ": one line, no end";
    ParsedDeal deal = DealText::Parse(text, b.mode);
    EXPECT_TRUE(deal.ok) << b.Name() << ": " << deal.error.Describe();
  }
}

TEST(BuiltInDealTest, GuideDealShowsAQueenOnColumnZeroAndAKingOnColumnTwo) {
  ParsedDeal deal = DealText::Parse(ReadText(BuiltIn{1, 4}.DealPath()), 1);
  ASSERT_TRUE(deal.ok);
  SimpleTable table(deal.cards);
  // SimpleTable deals 54 cards round the ten columns from the end of the list, so column 0 ends
  // with entry 53 and column 2 with entry 51.
  EXPECT_EQ(table.Column(0).back().card.Number(), 12);
  EXPECT_TRUE(table.Column(0).back().up);
  EXPECT_EQ(table.Column(2).back().card.Number(), 13);
  EXPECT_TRUE(table.Column(2).back().up);
  std::string why;
  // The queen fits because 12 is one below 13; the destination checks the number and not the suit.
  EXPECT_TRUE(table.Play(Action::Move(0, 2, 1), why)) << "the guide's first move: " << why;
}

TEST(BuiltInDealTest, StoredSolutionsReplayToAWin) {
  for (const BuiltIn& b : AllBuiltIns()) {
    ParsedDeal deal = DealText::Parse(ReadText(b.DealPath()), b.mode);
    ASSERT_TRUE(deal.ok) << b.Name();
    std::string error;
    std::vector<Action> solution = ReadSolution(b.SolutionPath(), error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(solution.empty()) << b.Name();
    SimpleTable table(deal.cards);
    for (size_t i = 0; i < solution.size(); ++i) {
      std::string why;
      // A refused action leaves the table unchanged, so later ones would be judged against the
      // wrong layout; the assertion stops at the first refusal.
      ASSERT_TRUE(table.Play(solution[i], why))
          << b.Name() << " action " << i << " " << solution[i].ToText() << ": " << why;
    }
    EXPECT_TRUE(table.Won()) << b.Name();
    EXPECT_EQ(table.StockCount(), 0) << b.Name();
  }
}

}  // namespace
}  // namespace tessaly::solver
