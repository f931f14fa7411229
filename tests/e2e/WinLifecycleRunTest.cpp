// A won game left through the lifecycle while something waits in front of its win panel: the
// next start of the game binary on the same data folder finds the whole win in the records
// (its count, best values and streak), counted once, and a panel that does open later shows
// what it would have shown without the interruption.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>

#include "BinaryRun.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::BinaryRun;

const fs::path kHere = TESSALY_E2E_DIR;

// The moves of win.script, up to and with the one that wins.
std::string WinningMoves() {
  std::ifstream file(kHere / "win.script");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (line.find("@OUT@") == std::string::npos) lines.push_back(line);
  }
  while (!lines.empty() && lines.back().rfind("drag", 0) != 0) lines.pop_back();
  std::string moves;
  for (const std::string& line : lines) moves += line + "\n";
  return moves;
}

class WinLifecycleRunTest : public ::testing::Test {
 protected:
  BinaryRun run{std::string("win-lifecycle-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()};
  const std::vector<std::string> deal = {"--deal", (kHere / "deals" / "win.txt").string(), "--mode", "1"};
  // The win's fountain ended by a touch: the rate prompt of every third win then waits in
  // front of the panel.
  const std::string winToPrompt = "style win 1\n" + WinningMoves() + "wait 2s\nclick 100 100\nwait 3s\n";

  std::string Dump(const std::string& name) const { return "dump " + run.Path(name).string() + "\n"; }

  // Two slower wins of the deal left through their panels, so that the third sets the best
  // score and time (not the fewest moves); the data folder is kept as "two-wins".
  void SetUp() override {
    std::string moves = WinningMoves();
    moves.insert(moves.find("\n", moves.find("drag")) + 1, "wait 60s\n");  // the clock runs from the first move
    const std::string slowWin = "style win 1\n" + moves + "wait 2s\nclick 100 100\nwait 2s\ntap win.ok\nwait 1s\n";
    for (int n = 0; n < 2; ++n) ASSERT_EQ(run.Game(slowWin, deal), 0) << run.Read("game.log");
    fs::copy(run.Path("data"), run.Path("two-wins"), fs::copy_options::recursive);
  }
  void FromTwoWins() {
    fs::remove_all(run.Path("data"));
    fs::copy(run.Path("two-wins"), run.Path("data"), fs::copy_options::recursive);
  }
  // The statistics page of the next start (the home panel opens: nothing to continue).
  json NextStartStatistics() {
    EXPECT_EQ(run.Game("wait 2s\n" + Dump("next.json") + "tap home.statistics\nwait 1s\n" + Dump("statistics.json")), 0)
        << run.Read("game.log");
    EXPECT_EQ(run.Json("next.json")["screens"][0], "HomePagePanel");
    return run.Json("statistics.json")["statistics"];
  }
};

TEST_F(WinLifecycleRunTest, AWinLeftBehindItsRatePromptKeepsItsBestsAndStreak) {
  // The third win straight through the prompt to its panel: what the panel shows.
  FromTwoWins();
  ASSERT_EQ(run.Game(winToPrompt + Dump("prompt.json") + "tap rateus.later\nwait 2s\n" + Dump("panel.json"), deal), 0);
  ASSERT_EQ(run.Json("prompt.json")["screens"][0], "RateUsPanel");
  const json panel = run.Json("panel.json")["winPanel"];
  ASSERT_TRUE(panel.is_object());
  EXPECT_EQ(panel["marks"], (json{{"score", true}, {"time", true}, {"moves", false}}));

  struct Case {
    const char* name;
    const char* leave;  // while the prompt is in front
    bool kill;          // killed once the script reaches ready.json
  };
  const Case cases[] = {
      {"window closed", "quit\n", false},
      {"back key through the prompt, then closed", "wait 1s\nkey back\nwait 0.2s\nquit\n", false},
      {"killed after a pause", "pause\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FromTwoWins();
    fs::remove(run.Path("ready.json"));
    const pid_t game = run.StartGame(winToPrompt + c.leave + Dump("ready.json") + (c.kill ? "wait 86400s\n" : ""), deal);
    if (c.kill) {
      ASSERT_TRUE(run.AwaitFile("ready.json"));
      kill(game, SIGKILL);
      EXPECT_EQ(BinaryRun::Wait(game), 128 + SIGKILL);
    } else {
      EXPECT_EQ(BinaryRun::Wait(game), 0) << run.Read("game.log");
    }
    const json statistics = NextStartStatistics();
    EXPECT_EQ(statistics["won"], 3);
    EXPECT_EQ(statistics["streak"], 3);
    EXPECT_EQ(statistics["bestScore"], panel["bestScore"]);
    EXPECT_EQ(statistics["shortestTime"], panel["bestTime"]);
    EXPECT_EQ(statistics["fewestMoves"], panel["bestMoves"]);
  }

  // A save while the prompt waits, and the panel opening after it: the same panel, counted once.
  FromTwoWins();
  ASSERT_EQ(run.Game(winToPrompt + "pause\nresume\ntap rateus.later\nwait 2s\n" + Dump("after-save.json") +
                         "tap win.ok\nwait 1s\n", deal), 0);
  EXPECT_EQ(run.Json("after-save.json")["winPanel"], panel);
  const json statistics = NextStartStatistics();
  EXPECT_EQ(statistics["won"], 3);
  EXPECT_EQ(statistics["streak"], 3);
}

}  // namespace
}  // namespace tessaly
