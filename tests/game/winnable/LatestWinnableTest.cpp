/*
 * Checks the walk back through a game's undo list to the newest position that can be shown
 * winnable, and the verdict cache this walk reads. One scripted game supplies the positions, and
 * the tests plant verdicts for them in the cache, so the result depends on the walk and not on
 * what the solver can find. The snapshots and the search must use the same dealing rule, false
 * here, because the rule is part of a position's identity and planted verdicts would otherwise not
 * be found.
 */
#include "game/winnable/LatestWinnable.h"

#include <gtest/gtest.h>

#include "game/engine/TableFixture.h"
#include "game/winnable/TablePosition.h"

namespace tessaly::winnable {
namespace {

using test::MakeTable;
using test::PickUp;
using test::TableSetup;

// A short game: four moves build a suit (the last one completes it and it is collected),
// then a row is dealt. `before[i]` is the position before action i, `before[5]` the end.
struct PlayedGame {
  SpiderTable table;
  std::vector<solver::Position> before;
};

PlayedGame PlayShortGame() {
  TableSetup setup;
  setup.columns[0] = "KS QS JS 10S 9S 8S 7S";
  setup.columns[1] = "#3H 6S 5S";
  setup.columns[2] = "4S";
  setup.columns[3] = "3S 2S";
  setup.columns[4] = "AS";
  setup.columns[5] = "9H";
  setup.columns[6] = "8H";
  setup.columns[7] = "7H";
  setup.columns[8] = "6H";
  setup.columns[9] = "5H";
  setup.stock = "KH QH JH 10H 4H 2H AH 9C 8C 7C";
  PlayedGame game{MakeTable(setup), {}};
  SpiderTable& t = game.table;
  auto snapshot = [&] { game.before.push_back(ToSolverPosition(t, false)); };
  auto move = [&](int from, int index, int to) {
    // The snapshot comes before the pick-up, so the position recorded is the one an undo returns
    // to.
    snapshot();
    EXPECT_TRUE(PickUp(t, from, index));
    SpiderTable::MoveResult result = t.CardsFromSelectedToPlayPool(to, false);
    EXPECT_TRUE(result.moved);
    // The collection is recorded as a step of its own, which is why five actions leave six entries
    // in the undo list.
    if (result.completesSuit) t.CollectCard(t.TakeMoveCanCollect());
  };
  // The 6 and 5 go onto the 7 of column 0, leaving the hidden 3H behind; then come the 4, the 3
  // with the 2, and the ace, which completes king to ace.
  move(1, 1, 0);
  move(2, 0, 0);
  move(3, 0, 0);
  move(4, 0, 0);
  snapshot();
  // The row is allowed here although columns 0, 2, 3 and 4 are empty after the moves and the
  // collection.
  EXPECT_EQ(t.CanDealRow(false), SpiderTable::RowDealCheck::Allowed);
  t.DealRow();
  snapshot();
  EXPECT_EQ(t.UserStepList.size(), 6u);  // four moves, the collection, the row
  return game;
}

solver::SolveResult Verdict(solver::Verdict verdict) {
  solver::SolveResult result;
  result.verdict = verdict;
  return result;
}

TEST(LatestWinnableTest, FindsTheLatestPositionShownWinnableInUndoPresses) {
  using V = solver::Verdict;
  struct Case {
    const char* what;
    std::vector<V> verdicts;  // for before[0] … before[5]
    bool found;
    // This is 5 minus the index of the last Winnable verdict. In the case with unknown verdicts
    // that index is 1, so 4 presses are needed. It is 0 both for the table as it stands and when
    // nothing is found, so found has to be read first.
    int presses;
  };
  const std::vector<Case> cases = {
      {"the table as it is", {V::Winnable, V::Winnable, V::Winnable, V::Winnable, V::Winnable, V::Winnable}, true, 0},
      {"the row was the mistake", {V::Winnable, V::Winnable, V::Winnable, V::Winnable, V::Winnable, V::NotWinnable}, true, 1},
      {"back over the collection", {V::Winnable, V::Winnable, V::Winnable, V::Winnable, V::NotWinnable, V::NotWinnable}, true, 2},
      {"unknown counts as not shown", {V::Winnable, V::Winnable, V::Undecided, V::Undecided, V::NotWinnable, V::Undecided}, true, 4},
      {"only the start", {V::Winnable, V::NotWinnable, V::NotWinnable, V::NotWinnable, V::NotWinnable, V::NotWinnable}, true, 5},
      {"never", {V::NotWinnable, V::NotWinnable, V::Undecided, V::NotWinnable, V::NotWinnable, V::NotWinnable}, false, 0},
  };
  PlayedGame game = PlayShortGame();
  solver::Solver solver(std::size_t{4} << 20);
  const std::atomic<bool> cancel{false};
  for (const Case& c : cases) {
    // Every position is known beforehand, so nothing is searched and the answer follows
    // from the verdicts alone.
    VerdictCache cache;
    for (std::size_t i = 0; i < c.verdicts.size(); ++i) cache.Put(game.before[i], Verdict(c.verdicts[i]));
    // The size is compared again after the search: growth would mean that a position outside the
    // planted ones had been solved and stored.
    const std::size_t known = cache.Size();
    LatestWinnableResult result =
        FindLatestWinnable(game.table, false, solver, cache, solver::Budget{}, cancel);
    EXPECT_EQ(result.found, c.found) << c.what;
    EXPECT_EQ(result.presses, c.presses) << c.what;
    EXPECT_FALSE(result.cancelled) << c.what;
    EXPECT_EQ(cache.Size(), known) << c.what << ": a position off the undo list was searched";
  }
}

TEST(LatestWinnableTest, ACancelledSearchSaysNothingAndLeavesNoVerdict) {
  PlayedGame game = PlayShortGame();
  solver::Solver solver(std::size_t{4} << 20);
  VerdictCache cache;
  // The flag is already set before the call, so the outcome does not depend on timing.
  const std::atomic<bool> cancel{true};
  LatestWinnableResult result =
      FindLatestWinnable(game.table, false, solver, cache, solver::Budget{}, cancel);
  EXPECT_TRUE(result.cancelled);
  EXPECT_FALSE(result.found);
  // A search that was broken off must not be stored, or a later look-up would take it for an
  // answer.
  EXPECT_EQ(cache.Size(), 0u);
}

TEST(LatestWinnableTest, AWinningLineMakesEveryPositionOnItKnownWithTheRestOfTheLine) {
  PlayedGame game = PlayShortGame();
  // From before[3] the solver's line is: the ace onto the two (the suit goes), then the row.
  VerdictCache cache;
  solver::SolveResult result = Verdict(solver::Verdict::Winnable);
  // The arguments are the source column, the target column and the number of cards: one card from
  // column 4 to column 0.
  result.solution = {solver::Action::Move(4, 0, 1), solver::Action::Deal()};
  cache.Put(game.before[3], result);
  // Only before[3] was put into the cache. before[4] is found because storing a winning line also
  // stores the positions its actions lead to, each with the actions that remain.
  std::optional<Known> next = cache.Find(game.before[4].Identity());
  ASSERT_TRUE(next);
  EXPECT_EQ(next->verdict, solver::Verdict::Winnable);
  EXPECT_EQ(next->NextAction(), solver::Action::Deal());
}

}  // namespace
}  // namespace tessaly::winnable
