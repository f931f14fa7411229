// Random one-suit and two-suit deals, each played through the game binary by the solver's
// winning line as drags and stock taps: every one reaches the win, and the game-over panel
// never opens on the way (a dead-end test that misses a move would open it).

#include <gtest/gtest.h>

#include "support/BinaryRun.h"
#include "SolverLines.h"
#include "game/engine/DealText.h"

namespace tessaly {
namespace {

using test::BinaryRun;

TEST(SolverLineRunTest, RandomDealsPlayedByTheSolversLineReachTheWinWithNoDeadEnd) {
  BinaryRun run("solver-line");
  std::vector<test::SolvedDeal> deals = test::SeededDeals(20261224, {1, 2}, 6);
  test::Solve(run, deals);
  for (std::size_t k = 0; k < deals.size(); ++k) {
    const test::SolvedDeal& solved = deals[k];
    SCOPED_TRACE("deal " + std::to_string(k) + " of mode " + std::to_string(solved.mode));
    ASSERT_FALSE(solved.actions.empty()) << "the solver did not win this deal within its budget";
    run.Write("deal.txt", DealText::Format(solved.deal));
    std::filesystem::remove(run.Path("won.json"));
    const std::string script =
        test::DragScript(solved) + "dump " + run.Path("won.json").string() + "\n";
    ASSERT_EQ(run.Game(script, {"--deal", run.Path("deal.txt").string(), "--mode",
                                std::to_string(solved.mode)}),
              0)
        << run.Read("game.log");
    const nlohmann::json won = run.Json("won.json");
    EXPECT_EQ(won["collected"].size(), 104u);
    EXPECT_EQ(won["status"], "Win");
    EXPECT_EQ(run.Read("game.log").find("game-over panel opens"), std::string::npos)
        << "the game called a winnable position lost";
  }
}

}  // namespace
}  // namespace tessaly
