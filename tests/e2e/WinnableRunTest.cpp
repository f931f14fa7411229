// The game binary with the still-winnable mark on: a whole game played to its win, and a quit
// while a search runs, after which the game comes back whole with the mark still on.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/BinaryRun.h"

namespace tessaly {
namespace {

using test::BinaryRun;

std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(TESSALY_E2E_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// From the table of a game just started: the settings page, the mark switched on, and back.
const char* const kMarkOn =
    "wait 3s\n"
    "tap home\nwait 0.5s\n"
    "tap home.settings\nwait 0.8s\n"
    "tap settings.winnable\nwait 0.2s\n"
    "tap settings.close\nwait 0.5s\n"
    "tap home.continue\nwait 0.5s\n";

class WinnableRunTest : public ::testing::Test {
 protected:
  BinaryRun run{std::string("winnable-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(WinnableRunTest, AWholeGamePlaysToItsWinWithTheMarkOn) {
  std::string script = ReadSource("win.script");
  for (std::size_t at; (at = script.find("@OUT@")) != std::string::npos;) {
    script.replace(at, 5, run.Folder().string());
  }
  run.Write("deal.txt", ReadSource("deals/win.txt"));
  script = std::string(kMarkOn) + "dump " + run.Path("start.json").string() + "\n" + script;
  ASSERT_EQ(run.Game(script, {"--deal", run.Path("deal.txt").string()}), 0) << run.Read("game.log");
  EXPECT_EQ(run.Json("start.json")["winnable"], "winnable");
  EXPECT_EQ(run.Json("won.json")["collected"].size(), 104u);
}

TEST_F(WinnableRunTest, AQuitWhileTheSolverSearchesIsCleanAndTheGameComesBack) {
  // Two suits with every row dealt at once: a search of seconds, cut short by the quit.
  run.Write("deal.txt", ReadSource("../../assets/CardData/Card2/0"));
  std::string script = kMarkOn;
  for (int row = 0; row < 4; ++row) script += "tap stock\nwait 1s\n";
  script += "wait 0.2s\ndump " + run.Path("quit.json").string() + "\nquit\n";
  ASSERT_EQ(run.Game(script, {"--deal", run.Path("deal.txt").string()}), 0) << run.Read("game.log");
  ASSERT_EQ(run.Json("quit.json")["undo"].size(), 4u);

  ASSERT_EQ(run.Game("wait 4s\ndump " + run.Path("back.json").string() + "\n", {}, "back.log"), 0)
      << run.Read("back.log");
  const nlohmann::json back = run.Json("back.json");
  EXPECT_EQ(back["undo"], run.Json("quit.json")["undo"]);
  EXPECT_EQ(back["deal"], run.Json("quit.json")["deal"]);
  EXPECT_FALSE(back["winnable"].is_null()) << "the mark stays switched on";
}

}  // namespace
}  // namespace tessaly
