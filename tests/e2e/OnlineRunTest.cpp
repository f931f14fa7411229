// The game binary, headless, against the real content server on loopback: winnable deals with
// their watchdog, daily deals kept across restarts, and a failing daily download.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ContentServerProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace tessaly {
namespace {
namespace fs = std::filesystem;
using testing::ReadText;
using testing::ContentServerProcess;

const fs::path kTree = TESSALY_TEST_CONTENT_TREE;

// The deal texts the tree holds for a suit index, with any line end trimmed.
std::set<std::string> TreeDeals(int suitIndex) {
  std::set<std::string> deals;
  for (const auto& entry :
       fs::directory_iterator(kTree / "WinData2" / ("data" + std::to_string(suitIndex))))
    deals.insert(ReadText(entry.path()));
  return deals;
}

class OnlineRunTest : public ::testing::Test {
 protected:
  // Runs the game on a script against baseUrl (no server: a closed port) and returns the dump
  // the script's last line wrote. The player first picks `mode` in the new-game panel, as the
  // daily challenge plays the player's mode (the --mode option only chooses the first game).
  nlohmann::json Play(const std::string& baseUrl, const std::string& script,
                      const std::string& mode = "1") {
    const fs::path dumpFile = folder / "dump.json";
    fs::remove(dumpFile);
    std::ofstream(folder / "script.txt") << "wait 3s\ntap newgame\nwait 0.6s\ntap newgame.mode"
                                         << mode << "\ntap newgame.close\nwait 0.6s\n"
                                         << script << "\ndump " << dumpFile.string() << "\n";
    const std::string url = baseUrl.empty() ? "http://127.0.0.1:9/" : baseUrl;
    const std::string command =
        "TESSALY_CONTENT_SERVER=" + url + " TESSALY_TIME_SERVER=" + url +
        "time TESSALY_WIN_DATA_COUNT=3,3,3 " + TESSALY_BINARY + " --headless --data-dir " +
        (folder / "data").string() + " --mode " + mode + " --script " +
        (folder / "script.txt").string() + " > " + (folder / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadText(folder / "log.txt");
    try {
      return nlohmann::json::parse(ReadText(dumpFile));
    } catch (const std::exception&) {
      ADD_FAILURE() << "no dump: " << ReadText(folder / "log.txt");
      return {};
    }
  }
  TempFolder scratch;
  const fs::path folder = scratch.Path();
};

TEST_F(OnlineRunTest, AWinnableDealIsDownloadedAndPlayed) {
  ContentServerProcess server(TESSALY_CONTENT_BINARY, kTree.string());
  const auto dump = Play(server.BaseUrl(), "windeal\nwait 4s\ntap stock\nwait 2s");
  EXPECT_EQ(dump["online"]["winnableSource"], "server");
  EXPECT_TRUE(dump["online"]["winningDeal"]);
  EXPECT_TRUE(TreeDeals(1).contains(dump["deal"].get<std::string>()));
  EXPECT_EQ(dump["status"], "Playing");
  EXPECT_EQ(dump["stock"].size(), 40u);  // one row dealt from the stock
}

TEST_F(OnlineRunTest, TheWatchdogDecidesAtThreeSeconds) {
  // The server answers at once and says how late the answer stands for: the game hands it
  // over that long after its request on its own clock, so the boundary holds on any machine.
  struct Case {
    std::string latency, source;
  } cases[] = {{"/WinData2=2.9", "server"}, {"/WinData2=3.1", "built-in"}};
  for (const Case& c : cases) {
    ContentServerProcess server(TESSALY_CONTENT_BINARY, kTree.string(),
                                {"--test-latency", c.latency});
    const auto dump = Play(server.BaseUrl(), "windeal\nwait 8s");
    EXPECT_EQ(dump["online"]["winnableSource"], c.source) << c.latency;
    EXPECT_EQ(TreeDeals(1).contains(dump["deal"].get<std::string>()), c.source == "server")
        << c.latency;
    EXPECT_EQ(dump["status"], "Playing") << c.latency;
  }
}

TEST_F(OnlineRunTest, ADailyDealIsKeptAndReplayedAfterARestart) {
  std::string first;
  {
    ContentServerProcess server(TESSALY_CONTENT_BINARY, kTree.string());
    const auto dump = Play(server.BaseUrl(), "daily 20210303\nwait 3s", "2");
    EXPECT_TRUE(dump["online"]["dailyGame"]);
    first = dump["deal"].get<std::string>();
    EXPECT_TRUE(TreeDeals(2).contains(first));
  }
  // No server now: the kept deal is played again.
  const auto again = Play("", "daily 20210303\nwait 3s", "2");
  EXPECT_EQ(again["deal"], first);
  EXPECT_TRUE(again["online"]["dailyGame"]);
  EXPECT_EQ(again["status"], "Playing");
}

TEST_F(OnlineRunTest, AFailingDailyDownloadShowsTheAlertAndKeepsNothing) {
  ContentServerProcess failing(TESSALY_CONTENT_BINARY, kTree.string(),
                               {"--test-fail-first", "/WinData2=100"});
  const auto dump = Play(failing.BaseUrl(), "daily 20240105\nwait 5s");
  EXPECT_EQ(dump["alert"], "Alert.DailyDataErrorAlert");
  EXPECT_FALSE(dump["online"]["dailyLoading"]);
  // Back on the home panel, no game dealt.
  EXPECT_EQ(dump["screens"][0], "AlertPopupPanel");
  EXPECT_NE(std::find(dump["screens"].begin(), dump["screens"].end(), "HomePagePanel"),
            dump["screens"].end());
  EXPECT_EQ(dump["status"], "LevelClear");
  // Nothing was kept: with the server well again the day downloads.
  ContentServerProcess server(TESSALY_CONTENT_BINARY, kTree.string());
  const auto later = Play(server.BaseUrl(), "daily 20240105\nwait 3s");
  EXPECT_TRUE(later["online"]["dailyGame"]);
  EXPECT_TRUE(TreeDeals(1).contains(later["deal"].get<std::string>()));
}

}  // namespace
}  // namespace tessaly
