// Daily deals from the content server won through the game binary by the solver's line: each
// first win of a day counts once, and the second one completes the first theme task.

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/BinaryRun.h"
#include "SolverLines.h"
#include "game/engine/DealText.h"
#include "support/ContentServerProcess.h"

namespace tessaly {
namespace {
namespace fs = std::filesystem;

TEST(DailyWinRunTest, TheSecondDailyWinCompletesTheFirstTask) {
  test::BinaryRun run("daily-win");
  std::vector<test::SolvedDeal> deals = test::SeededDeals(20261225, {1}, 1);
  test::Solve(run, deals);
  ASSERT_FALSE(deals[0].actions.empty()) << "the solver did not win the deal within its budget";
  // A tree whose every one-suit deal is the solved one, so any day gets it.
  const fs::path tree = run.Path("tree");
  fs::create_directories(tree / "WinData2" / "data1");
  for (int n = 0; n < 3; ++n) {
    std::ofstream(tree / "WinData2" / "data1" / std::to_string(n))
        << DealText::Format(deals[0].deal);
  }
  testing::ContentServerProcess server(TESSALY_CONTENT_BINARY, tree.string());
  ASSERT_FALSE(server.BaseUrl().empty());
  setenv("TESSALY_CONTENT_SERVER", server.BaseUrl().c_str(), 1);
  setenv("TESSALY_TIME_SERVER", (server.BaseUrl() + "time").c_str(), 1);
  setenv("TESSALY_WIN_DATA_COUNT", "3,3,3", 1);

  struct Day {
    std::string date;
    int wins;
    int task;
  } days[] = {{"20261201", 1, 0}, {"20261202", 2, 1}, {"20261202", 2, 1}};
  for (const Day& day : days) {
    SCOPED_TRACE(day.date);
    std::filesystem::remove(run.Path("won.json"));
    const std::string script = "daily " + day.date + "\nwait 3s\n" + test::DragScript(deals[0]) +
                               "wait 20s\ndump " + run.Path("won.json").string() + "\n";
    ASSERT_EQ(run.Game(script, {"--mode", "1"}), 0) << run.Read("game.log");
    const nlohmann::json won = run.Json("won.json");
    EXPECT_TRUE(won["online"]["dailyGame"]);
    EXPECT_EQ(won["online"]["dailyWins"], day.wins);
    EXPECT_EQ(won["online"]["taskCurrentIndex"], day.task);
  }
  unsetenv("TESSALY_CONTENT_SERVER");
  unsetenv("TESSALY_TIME_SERVER");
  unsetenv("TESSALY_WIN_DATA_COUNT");
}

}  // namespace
}  // namespace tessaly
