// The deals shipped with the game and their stored solutions.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SimpleTable.h"
#include "solver/DealText.h"
#include "solver/Position.h"

namespace tessaly::solver {
namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "move FROM TO COUNT" and "deal" lines, as the solve command writes them.
std::vector<Action> ReadSolution(const std::string& path) {
  std::vector<Action> actions;
  std::ifstream in(path);
  std::string word;
  while (in >> word) {
    if (word == "deal") {
      actions.push_back(Action::Deal());
    } else {
      int from = -1, to = -1, count = -1;
      in >> from >> to >> count;
      EXPECT_EQ(word, "move");
      actions.push_back(Action::Move(from, to, count));
    }
  }
  return actions;
}

struct BuiltIn {
  int mode;
  int number;
};

std::vector<BuiltIn> AllBuiltIns() {
  std::vector<BuiltIn> all;
  for (int n = 0; n <= 5; ++n) all.push_back({1, n});
  for (int n = 0; n <= 9; ++n) all.push_back({2, n});
  all.push_back({4, 0});
  return all;
}

std::string Name(const BuiltIn& b) {
  return "CardData/Card" + std::to_string(b.mode) + "/" + std::to_string(b.number);
}

TEST(BuiltInDealTest, EveryDealIsAProperDeckOfItsMode) {
  for (const BuiltIn& b : AllBuiltIns()) {
    std::string text = ReadText(std::string(TESSALY_SOURCE_DIR) + "/assets/" + Name(b));
    ASSERT_FALSE(text.empty()) << Name(b);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << Name(b) << ": one line, no end";
    ParsedDeal deal = DealText::Parse(text, b.mode);
    EXPECT_TRUE(deal.ok) << Name(b) << ": " << deal.error.Describe();
  }
}

TEST(BuiltInDealTest, GuideDealShowsAQueenOnColumnZeroAndAKingOnColumnTwo) {
  ParsedDeal deal =
      DealText::Parse(ReadText(std::string(TESSALY_SOURCE_DIR) + "/assets/CardData/Card1/4"), 1);
  ASSERT_TRUE(deal.ok);
  SimpleTable table(deal.cards);
  EXPECT_EQ(table.Column(0).back().card.Number(), 12);
  EXPECT_TRUE(table.Column(0).back().up);
  EXPECT_EQ(table.Column(2).back().card.Number(), 13);
  EXPECT_TRUE(table.Column(2).back().up);
  std::string why;
  EXPECT_TRUE(table.Play(Action::Move(0, 2, 1), why)) << "the guide's first move: " << why;
}

TEST(BuiltInDealTest, StoredSolutionsReplayToAWin) {
  for (const BuiltIn& b : AllBuiltIns()) {
    ParsedDeal deal =
        DealText::Parse(ReadText(std::string(TESSALY_SOURCE_DIR) + "/assets/" + Name(b)), b.mode);
    ASSERT_TRUE(deal.ok) << Name(b);
    std::vector<Action> solution = ReadSolution(std::string(TESSALY_SOURCE_DIR) +
                                                "/tools/solver/testdata/" + Name(b) + ".solution");
    ASSERT_FALSE(solution.empty()) << Name(b);
    SimpleTable table(deal.cards);
    for (size_t i = 0; i < solution.size(); ++i) {
      std::string why;
      ASSERT_TRUE(table.Play(solution[i], why))
          << Name(b) << " action " << i << " " << solution[i].ToText() << ": " << why;
    }
    EXPECT_TRUE(table.Won()) << Name(b);
    EXPECT_EQ(table.StockCount(), 0) << Name(b);
  }
}

}  // namespace
}  // namespace tessaly::solver
