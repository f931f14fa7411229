#include "solver/ProgressSearch.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "solver/Deck.h"
#include "solver/Solver.h"

namespace tessaly::solver {
namespace {

Card S(int n) { return Card::Make(Suit::Spade, n); }

TEST(ProgressSearchTest, ASmallFirstAttemptKeepsSearchingPastItsFirstExpansion) {
  // Spades scattered in short runs: the win takes several gains, one expansion each.
  Position start = Position::FromColumns(
      {{S(13), S(12), S(11)}, {S(10), S(9)}, {S(8), S(7), S(6)}, {S(5), S(4)}, {S(3), S(2)},
       {S(1)}},
      {}, {});
  for (std::size_t memory : {std::size_t{1} << 20, std::size_t{8} << 20}) {
    ProgressSearch search(std::size_t{32} << 20);
    SearchClock clock(Budget{0.0, 1'000'000});
    std::vector<Action> solution;
    ProgressSearch::Outcome outcome =
        search.Run(start, ScoreWeights::ForSuits(4), 2, memory, 1.0, clock, solution);
    EXPECT_EQ(outcome, ProgressSearch::Outcome::Won) << memory << " bytes";
    EXPECT_TRUE(Solver::Replays(start, solution)) << memory << " bytes";
  }
}

TEST(ProgressSearchTest, AnUnfinishedSearchLeadsToTheFurthestPositionItReached) {
  // A four-suit deal with far too small a budget to win: the solver resumes later
  // searches along this line, so it must replay from the start to a position that far on.
  std::mt19937_64 random(5);
  const Position start = Position::FromDeal(Deck::Shuffled(4, random));
  ProgressSearch search(std::size_t{8} << 20);
  SearchClock clock(Budget{0.0, 20'000});
  std::vector<Action> solution;
  ASSERT_EQ(search.Run(start, ScoreWeights::ForSuits(4), 2, std::size_t{1} << 20, 1.0, clock,
                       solution),
            ProgressSearch::Outcome::OutOfBudget);
  ASSERT_FALSE(search.FurthestLine().empty());
  Position end = start;
  for (const Action& action : search.FurthestLine()) {
    ASSERT_TRUE(end.IsLegal(action)) << action.ToText();
    end.Apply(action);
  }
  EXPECT_EQ(ProgressSearch::Progress(end), search.FurthestProgress());
  EXPECT_GT(search.FurthestProgress(), ProgressSearch::Progress(start));
}

}  // namespace
}  // namespace tessaly::solver
