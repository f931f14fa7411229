// A won game left through the lifecycle while something waits in front of its win panel: the
// next start of the game binary on the same data folder finds the whole win in the records
// (its count, best values and streak), counted once, and a panel that does open later shows
// what it would have shown without the interruption. A won table that a game asked for
// at the next start replaces is counted as the win it was.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>

#include "support/BinaryRun.h"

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
  // The win's fountain ended by a touch: the rate prompt of every third win then rises in
  // front of the panel (it takes the back key a second after it opens).
  const std::string winToPrompt = "style win 1\n" + WinningMoves() + "wait 2s\nclick 100 100\nwait 1s\n";

  std::string Dump(const std::string& name) const { return "dump " + run.Path(name).string() + "\n"; }

  // Two slower wins of the deal left through their panels, so that the third sets the best
  // score and time (not the fewest moves); the data folder is kept as "two-wins".
  void TwoSlowWins() {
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
  // The statistics page of the next start (the home panel opens: nothing to continue), or
  // of a start with the options, reached through the table's home button.
  json NextStartStatistics(const std::vector<std::string>& options = {}) {
    const std::string home = options.empty() ? "" : "wait 2s\ntap home\nwait 1s\n";
    EXPECT_EQ(run.Game("wait 2s\n" + home + Dump("next.json") + "tap home.statistics\nwait 1s\n" +
                       "tap statistics.mode1\nwait 0.5s\n" + Dump("statistics.json"), options), 0)
        << run.Read("game.log");
    EXPECT_EQ(run.Json("next.json")["screens"][0], "HomePagePanel");
    return run.Json("statistics.json")["statistics"];
  }
};

TEST_F(WinLifecycleRunTest, AWinLeftBehindItsRatePromptKeepsItsBestsAndStreak) {
  TwoSlowWins();
  // The third win straight through the prompt to its panel: what the panel shows.
  FromTwoWins();
  ASSERT_EQ(run.Game(winToPrompt + "wait 2s\n" + Dump("prompt.json") + "tap rateus.later\nwait 2s\n" + Dump("panel.json"), deal), 0);
  ASSERT_EQ(run.Json("prompt.json")["screens"][0], "RateUsPanel");
  const json panel = run.Json("panel.json")["winPanel"];
  ASSERT_TRUE(panel.is_object());
  EXPECT_EQ(panel["marks"], (json{{"score", true}, {"time", true}, {"moves", false}}));

  struct Case {
    const char* name;
    const char* leave;  // while the prompt comes up or is in front
    bool kill;          // killed once the script reaches ready.json
  };
  const Case cases[] = {
      {"window closed", "wait 2s\nquit\n", false},
      // Within its first second the prompt leaves the back key to the table, which quits.
      {"back key as the prompt rises", "key back\n", false},
      {"back key through the prompt, then closed", "wait 3s\nkey back\nwait 0.2s\nquit\n", false},
      {"killed after a pause", "wait 2s\npause\n", true},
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
  ASSERT_EQ(run.Game(winToPrompt + "wait 2s\npause\nresume\ntap rateus.later\nwait 2s\n" + Dump("after-save.json") +
                         "tap win.ok\nwait 1s\n", deal), 0);
  EXPECT_EQ(run.Json("after-save.json")["winPanel"], panel);
  const json statistics = NextStartStatistics();
  EXPECT_EQ(statistics["won"], 3);
  EXPECT_EQ(statistics["streak"], 3);
}

TEST_F(WinLifecycleRunTest, AWonTableLeftDuringItsCelebrationAndReplacedAtTheNextStartIsAWin) {
  // What the win panel shows when the celebration is let run.
  ASSERT_EQ(run.Game("style win 3\n" + WinningMoves() + "wait 2s\nclick 100 100\nwait 1s\n" + Dump("panel.json"), deal), 0);
  const json panel = run.Json("panel.json")["winPanel"];
  ASSERT_TRUE(panel.is_object());

  struct Case {
    const char* name;
    const char* leave;  // after the winning move
  };
  const Case cases[] = {
      {"while the last suit flies to the collection", "wait 0.05s\nquit\n"},
      {"during the fountain", "wait 2s\nquit\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(run.Path("data"));
    ASSERT_EQ(run.Game("style win 3\n" + WinningMoves() + c.leave, deal), 0);
    // A game of another mode asked for on the command line takes the won table's place.
    const json statistics = NextStartStatistics({"--mode", "2"});
    EXPECT_EQ(statistics["played"], 1);
    EXPECT_EQ(statistics["won"], 1);
    EXPECT_EQ(statistics["lost"], 0);
    EXPECT_EQ(statistics["streak"], 1);
    EXPECT_EQ(statistics["bestScore"], panel["bestScore"]);
    EXPECT_EQ(statistics["shortestTime"], panel["bestTime"]);
    EXPECT_EQ(statistics["fewestMoves"], panel["bestMoves"]);
  }
}

}  // namespace
}  // namespace tessaly
