#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "SimpleTable.h"

namespace tessaly::solver {
namespace {

Card S(int n) { return Card::Make(Suit::Spade, n); }
Card H(int n) { return Card::Make(Suit::Heart, n); }

std::vector<Card> Descending(Suit suit, int from, int to) {
  std::vector<Card> cards;
  for (int n = from; n >= to; --n) cards.push_back(Card::Make(suit, n));
  return cards;
}

struct Crafted {
  const char* what;
  std::vector<std::vector<Card>> columns;
  std::vector<int> faceDown;
  std::vector<Position::Row> rows;
  Verdict verdict;
};

// Node budgets keep every answer the same however loaded the machine is (parallel and
// sanitizer runs); each is far above what its case needs.
constexpr Budget kCraftedBudget{0.0, 1'000'000};
constexpr Budget kDealBudget{0.0, 1'000'000};

Position::Row RowOf(std::vector<Card> cards) {
  Position::Row row;
  for (int c = 0; c < 10; ++c) row[c] = cards[c];
  return row;
}

TEST(SolverTest, CraftedPositionsGetTheirKnownAnswer) {
  std::vector<Card> kingToTwo = Descending(Suit::Spade, 13, 2);
  std::vector<Card> kingToNine = Descending(Suit::Heart, 13, 9);
  std::vector<Card> eightToAce = Descending(Suit::Heart, 8, 1);
  // Ten columns each showing a five over a face-down card: nothing can move, no stock.
  std::vector<std::vector<Card>> fives;
  for (int c = 0; c < 10; ++c) fives.push_back({H(9), c % 2 ? S(5) : H(5)});
  // Twelve spades spread over columns with room to move: without the ace no suit completes,
  // so every rearrangement has to be tried before the answer is known.
  std::vector<std::vector<Card>> scattered = {
      {S(13), S(12), S(11)}, {S(10), S(9)}, {S(8), S(7), S(6)}, {S(5), S(4)}, {S(3), S(2)}};
  std::vector<std::vector<Card>> scatteredWithAce = scattered;
  scatteredWithAce.push_back({S(1)});
  // A row that brings both aces and the diamonds king to six. The deal is allowed with
  // empty columns because every other column is one run; then the diamonds must be rebuilt.
  std::vector<std::vector<Card>> beforeRow = {Descending(Suit::Spade, 13, 2),
                                              Descending(Suit::Heart, 13, 2),
                                              Descending(Suit::Diamond, 5, 1)};
  std::vector<Card> row = {S(1), H(1)};
  for (int n = 13; n >= 6; --n) row.push_back(Card::Make(Suit::Diamond, n));
  // A row over a full table: the only action is the deal; it completes the spades but the
  // cards it leaves can only shuffle between columns.
  std::vector<std::vector<Card>> fullTable = {Descending(Suit::Spade, 13, 2)};
  for (int c = 1; c < 10; ++c) fullTable.push_back({Card::Make(Suit::Club, 5)});
  std::vector<Card> heartsRow = {S(1)};
  for (int c = 1; c < 10; ++c) heartsRow.push_back(Card::Make(Suit::Diamond, 9));

  const std::vector<Crafted> cases = {
      {"empty table", {}, {}, {}, Verdict::Winnable},
      {"ace onto king-to-two", {kingToTwo, {S(1)}}, {}, {}, Verdict::Winnable},
      {"run onto run completes hearts", {kingToNine, eightToAce}, {}, {}, Verdict::Winnable},
      {"nothing moves", fives, std::vector<int>(10, 1), {}, Verdict::NotWinnable},
      {"a suit short of its ace", scattered, {}, {}, Verdict::NotWinnable},
      {"the scattered suit with its ace", scatteredWithAce, {}, {}, Verdict::Winnable},
      {"the row completes the table", beforeRow, {}, {RowOf(row)}, Verdict::Winnable},
      {"the row cannot be completed", fullTable, {}, {RowOf(heartsRow)}, Verdict::NotWinnable},
  };
  Solver solver;
  for (const Crafted& c : cases) {
    Position start = Position::FromColumns(c.columns, c.faceDown, c.rows);
    SolveResult result = solver.Solve(start, kCraftedBudget);
    EXPECT_EQ(result.verdict, c.verdict) << c.what << ": got " << VerdictText(result.verdict)
                                         << " after " << result.nodes << " nodes";
    if (result.verdict == Verdict::Winnable) {
      EXPECT_TRUE(Solver::Replays(start, result.solution)) << c.what;
    }
  }
}

TEST(SolverTest, SolutionsOfRandomDealsReplayOnThePlainTable) {
  Solver solver(std::size_t{64} << 20);
  for (int mode : {1, 2}) {
    bool anyWon = false;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      std::mt19937_64 random(seed * 7 + mode);
      DealList deal = Deck::Shuffled(mode, random);
      SolveResult result = solver.Solve(Position::FromDeal(deal), kDealBudget);
      if (result.verdict != Verdict::Winnable) continue;  // only wins carry a line to check
      anyWon = true;
      SimpleTable table(deal);
      for (const Action& action : result.solution) {
        std::string why;
        ASSERT_TRUE(table.Play(action, why)) << action.ToText() << ": " << why;
      }
      EXPECT_TRUE(table.Won()) << "mode " << mode << " seed " << seed;
    }
    EXPECT_TRUE(anyWon) << "no mode " << mode << " deal was solved, nothing was replayed";
  }
}

TEST(SolverTest, ASpentBudgetIsUndecidedNeverALoss) {
  std::mt19937_64 random(11);
  Position start = Position::FromDeal(Deck::Shuffled(4, random));
  Solver solver(std::size_t{16} << 20);
  for (Budget budget : {Budget{0.0, 1}, Budget{0.0, 50}}) {
    SolveResult result = solver.Solve(start, budget);
    EXPECT_EQ(result.verdict, Verdict::Undecided);
    EXPECT_LE(result.nodes, budget.nodes);
  }
  std::atomic<bool> cancel{true};
  SolveResult cancelled = solver.Solve(start, Budget{0.0, 0, &cancel});
  EXPECT_EQ(cancelled.verdict, Verdict::Undecided);
}

}  // namespace
}  // namespace tessaly::solver
