// The daily challenge calendar through the game binary on a simulated clock: a day's deal
// played to the win from the calendar, the crown sequence that follows, and the calendar of
// the next day; and the back key or a quit in the middle of a crown sequence.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/BinaryRun.h"
#include "SolverLines.h"
#include "game/engine/DealText.h"
#include "support/ContentServerProcess.h"

namespace tessaly {
namespace {
namespace fs = std::filesystem;

// 2026-12-15 10:00 UTC, the network time the content tree gives.
constexpr const char* kNetworkSeconds = "1797328800";

// Serves one solved one-suit deal as the content for the calendar and points the game at that
// server through environment variables. A test then builds a script, runs the binary on a clock
// set to the server's time, and checks the JSON dumps the script wrote.
class CalendarRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    deals_ = test::SeededDeals(20261225, {1}, 1);
    test::Solve(run_, deals_);
    // A fatal failure here makes the test framework skip the test body, so no script is built from
    // an empty list of moves.
    ASSERT_FALSE(deals_[0].actions.empty()) << "the solver did not win the deal within its budget";
    const fs::path tree = run_.Path("tree");
    fs::create_directories(tree / "WinData2" / "data1");
    // Three identical files, matching the count of 3 set below, so the solved moves fit whichever
    // of them the game picks for a day.
    for (int n = 0; n < 3; ++n) {
      std::ofstream(tree / "WinData2" / "data1" / std::to_string(n)) << DealText::Format(deals_[0].deal);
    }
    // A fixed network time, so that it agrees with the simulated wall clock.
    std::ofstream(tree / "clock") << kNetworkSeconds;
    server_ = std::make_unique<testing::ContentServerProcess>(TESSALY_CONTENT_BINARY, tree.string());
    ASSERT_FALSE(server_->BaseUrl().empty());
    // The game inherits these variables when it is spawned, so they must be set before run_.Game.
    // UTC makes the --now option of 10:00 mean the same moment as the served network time.
    setenv("TZ", "UTC", 1);
    setenv("TESSALY_CONTENT_SERVER", server_->BaseUrl().c_str(), 1);
    setenv("TESSALY_TIME_SERVER", (server_->BaseUrl() + "clock").c_str(), 1);
    setenv("TESSALY_WIN_DATA_COUNT", "3,3,3", 1);
  }
  void TearDown() override {
    // The variables belong to the whole test process and would otherwise reach the tests that run
    // after this one.
    for (const char* name : {"TZ", "TESSALY_CONTENT_SERVER", "TESSALY_TIME_SERVER", "TESSALY_WIN_DATA_COUNT"})
      unsetenv(name);
  }
  std::string Dump(const std::string& name) { return "dump " + run_.Path(name).string() + "\n"; }
  std::string Shot(const std::string& name) { return "screenshot " + run_.Path(name).string() + "\n"; }
  // Opens the calendar from the home panel and plays the selected day to the last move.
  std::string PlaySelectedDay() {
    // The server tree has deals in data1 alone, so the one-suit mode is chosen before the calendar
    // is opened. The dump comes before the play button is tapped and shows the day as not yet won.
    return "wait 1s\ntap home.mode1\ntap home.daily\nwait 1s\n" + Dump("open.json") + Shot("calendar.png") +
           "tap calendar.play\nwait 0.5s\n" + test::DragScript(deals_[0]);
  }
  static const nlohmann::json& Cell(const nlohmann::json& calendar, int day) {
    // Cells start at day 1, so day 15 is element 14. The result refers into the calendar passed
    // in, which must outlive it.
    return calendar["cells"][static_cast<std::size_t>(day - 1)];
  }

  test::BinaryRun run_{"calendar"};
  std::vector<test::SolvedDeal> deals_;
  // Declared after run_ and so destroyed first: the server is gone before run_ removes the folder
  // it serves.
  std::unique_ptr<testing::ContentServerProcess> server_;
};

TEST_F(CalendarRunTest, ADayWonFromTheCalendarGetsItsCrownAndTheNextDayIsPlayable) {
  // The crown sequence starts once the win text and the fountain are over; it is caught at
  // several moments, then the win panel, then the next morning.
  std::string script = "style win 0\n" + PlaySelectedDay();
  script += "wait 3.2s\n" + Dump("crown0.json");
  // Eight shots half a second apart cover the 4 seconds after the first crown dump; 4 more seconds
  // then lead to the win panel.
  for (int step = 1; step <= 8; ++step) script += "wait 0.5s\n" + Shot("crown" + std::to_string(step) + ".png");
  script += "wait 4s\n" + Dump("after.json") + Shot("winpanel.png");
  script += "tap win.challenge\nwait 1s\n" + Dump("back.json");
  // Moves the clock to the next morning and sends the game away and back, after which the open
  // calendar must have selected the 16th.
  script += "now 2026-12-16 08:30\npause\nresume\nwait 1s\n" + Dump("nextday.json") + Shot("nextday.png");
  ASSERT_EQ(run_.Game(script, {"--now", "2026-12-15 10:00"}), 0) << run_.Read("game.log");

  const nlohmann::json open = run_.Json("open.json")["calendar"];
  EXPECT_EQ(open["month"], "2026-12");
  EXPECT_EQ(open["selected"], "2026-12-15");
  EXPECT_EQ(Cell(open, 15)["state"], "playable");
  EXPECT_EQ(Cell(open, 16)["state"], "future");

  const nlohmann::json crown = run_.Json("crown0.json");
  ASSERT_TRUE(crown.contains("calendar")) << crown.dump();
  EXPECT_TRUE(crown["calendar"].contains("crownSequence"));

  const nlohmann::json after = run_.Json("after.json");
  EXPECT_FALSE(after.contains("calendar"));
  EXPECT_TRUE(after.contains("winPanel"));
  EXPECT_EQ(after["winPanel"]["crown"], "win_crow1");
  EXPECT_EQ(after["online"]["dailyWins"], 1);

  const nlohmann::json back = run_.Json("back.json")["calendar"];
  EXPECT_EQ(Cell(back, 15)["state"], "completed");
  EXPECT_EQ(Cell(back, 15)["crown"], 1);
  // One of December's 31 days is won; the total beside it is a separate figure.
  EXPECT_EQ(back["progress"], "1 / 31");
  EXPECT_EQ(back["total"], "1");

  const nlohmann::json next = run_.Json("nextday.json");
  // Stops the test here if the calendar is absent, since reading a missing key of a const JSON
  // object is undefined.
  ASSERT_TRUE(next.contains("calendar")) << next.dump();
  EXPECT_EQ(next["calendar"]["selected"], "2026-12-16");
  EXPECT_EQ(Cell(next["calendar"], 16)["state"], "playable");
  EXPECT_EQ(Cell(next["calendar"], 15)["state"], "completed");
}

TEST_F(CalendarRunTest, WithoutNetworkTimeTheDailyButtonExplainsInsteadOfOpening) {
  // Replaces the address from SetUp with one that has no file in the tree. The content server
  // itself still answers, so the network time is the one thing the game lacks.
  setenv("TESSALY_TIME_SERVER", (server_->BaseUrl() + "no-clock-here").c_str(), 1);
  const std::string script = "wait 1s\ntap home.daily\nwait 0.5s\n" + Dump("refused.json");
  ASSERT_EQ(run_.Game(script, {"--now", "2026-12-15 10:00"}), 0) << run_.Read("game.log");
  const nlohmann::json refused = run_.Json("refused.json");
  EXPECT_EQ(refused["alert"], "Alert.DailyNetFailAlert");
  EXPECT_FALSE(refused.contains("calendar"));
}

TEST_F(CalendarRunTest, TheScreenTurnedAndTheGameSentAwayDuringTheCrownSequence) {
  std::string script = "style win 0\n" + PlaySelectedDay();
  // The turn comes 4.8 seconds after the last move, while the crown sequence runs, and the pause
  // follows in the new orientation.
  script += "wait 4.8s\nresize 1280 720\nwait 0.3s\n" + Shot("turned1.png") + "pause\nwait 0.5s\n" +
            Shot("turned2.png") + "resume\nwait 0.8s\n" + Shot("turned3.png") + Dump("turned.json");
  script += "wait 4s\n" + Dump("after.json") + Shot("turned_winpanel.png");
  ASSERT_EQ(run_.Game(script, {"--now", "2026-12-15 10:00"}), 0) << run_.Read("game.log");

  const nlohmann::json turned = run_.Json("turned.json");
  EXPECT_EQ(turned["orientation"], "landscape");
  EXPECT_EQ(Cell(turned["calendar"], 15)["state"], "completed");
  const nlohmann::json after = run_.Json("after.json");
  EXPECT_TRUE(after.contains("winPanel"));
  // Neither the turn nor the pause may count the win a second time.
  EXPECT_EQ(after["online"]["dailyWins"], 1);
}

TEST_F(CalendarRunTest, BackInTheMiddleOfTheCrownSequenceSkipsToTheWinPanelWithTheWholeWin) {
  std::string script = "style win 0\n" + PlaySelectedDay();
  script += "wait 6s\n" + Dump("crown.json") + "key back\nwait 5s\n" + Dump("after.json");
  // The first back key cuts the sequence short; this second one leaves the win panel for the home
  // panel, where the calendar can be opened again.
  script += "key back\nwait 1s\ntap home.daily\nwait 1s\n" + Dump("again.json");
  ASSERT_EQ(run_.Game(script, {"--now", "2026-12-15 10:00"}), 0) << run_.Read("game.log");

  // Proves that the back key came during the sequence; without it the checks below could pass on a
  // sequence already over.
  ASSERT_TRUE(run_.Json("crown.json")["calendar"].contains("crownSequence"));
  const nlohmann::json after = run_.Json("after.json");
  EXPECT_FALSE(after.contains("calendar"));
  EXPECT_TRUE(after.contains("winPanel"));
  EXPECT_EQ(after["online"]["dailyWins"], 1);
  const nlohmann::json again = run_.Json("again.json")["calendar"];
  EXPECT_EQ(Cell(again, 15)["state"], "completed");
  EXPECT_EQ(again["total"], "1");
}

TEST_F(CalendarRunTest, AQuitDuringTheCrownSequenceKeepsTheWholeWin) {
  std::string script = "style win 0\n" + PlaySelectedDay();
  script += "wait 6s\n" + Dump("crown.json") + "quit\n";
  ASSERT_EQ(run_.Game(script, {"--now", "2026-12-15 10:00"}), 0) << run_.Read("game.log");
  const nlohmann::json crown = run_.Json("crown.json");
  ASSERT_TRUE(crown["calendar"].contains("crownSequence"));

  // Game uses the same data folder for each run of a fixture, so this second start, five minutes
  // later on the clock, shows what the first had saved when it quit.
  ASSERT_EQ(run_.Game("wait 2s\ntap home.statistics\nwait 1s\n" + Dump("statistics.json"),
                      {"--now", "2026-12-15 10:05"}), 0) << run_.Read("game.log");
  const nlohmann::json statistics = run_.Json("statistics.json")["statistics"];
  EXPECT_EQ(statistics["won"], 1);
  EXPECT_EQ(statistics["streak"], 1);
  // The score in the dump was taken during the sequence, so the saved best must equal what the
  // table showed just before the quit.
  EXPECT_EQ(statistics["bestScore"], crown["score"]) << "with the time bonus";
  EXPECT_EQ(statistics["fewestMoves"], crown["moves"]);
  EXPECT_NE(statistics["shortestTime"], "00:00");
}

}  // namespace
}  // namespace tessaly
