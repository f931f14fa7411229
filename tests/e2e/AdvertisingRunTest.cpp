// The game binary as it ships, over a session of new games and a win: with no advertising
// network, nothing is ever shown, loaded or played, and every deal goes ahead.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/BinaryRun.h"

namespace tessaly::test {
namespace {

const std::filesystem::path kHere = TESSALY_E2E_DIR;

// New games from the table's new-game panel, each dumped once dealt.
std::string NewGames(int count, const std::string& out, const std::string& prefix) {
  std::string script;
  for (int i = 0; i < count; ++i) {
    script += "tap newgame\nwait 0.6s\ntap newgame.new\nwait 4s\n";
    script += "dump " + out + "/" + prefix + std::to_string(i) + ".json\n";
  }
  return script;
}

void ExpectNoAdvertising(const nlohmann::json& dump, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_TRUE(dump.contains("ads"));
  const auto& ads = dump["ads"];
  EXPECT_FALSE(ads["fullScreenVisible"]);
  EXPECT_FALSE(ads["fullScreenReady"]);
  EXPECT_FALSE(ads["bannerVisible"]);
  EXPECT_FALSE(ads["bannerLoaded"]);
  EXPECT_EQ(ads["videosToday"], 0);
}

TEST(AdvertisingRunTest, TheShippedGameShowsNoAdvertisementOverNewGamesAndAWin) {
  BinaryRun run("ads");
  const std::string out = run.Folder().string();
  // Enough new games that the new player's allowance is long used up.
  ASSERT_EQ(run.Game("wait 3s\ntap home.play\nwait 1s\ntap guide.play\nwait 4s\n" + NewGames(8, out, "new")), 0)
      << run.Read("game.log");
  for (int i = 0; i < 8; ++i) {
    const auto dump = run.Json("new" + std::to_string(i) + ".json");
    ExpectNoAdvertising(dump, "new game " + std::to_string(i));
    EXPECT_EQ(dump["status"], "Playing") << "the deal went ahead, game " << i;
  }
  EXPECT_GT(run.Json("new7.json")["ads"]["gamesPlayed"].get<int>(), 5);

  // The same player wins a game and goes on from the win panel to the next ones.
  std::ifstream moves(kHere / "win.script");
  std::stringstream win;
  for (std::string line; std::getline(moves, line);) {
    if (line.rfind("dump", 0) != 0 && line.rfind("screenshot", 0) != 0) win << line << "\n";
  }
  win << "wait 2s\nclick 100 100\nwait 1s\ndump " << out << "/panel.json\n"
      << "tap win.newgame\nwait 4s\ndump " << out << "/after.json\n"
      << NewGames(3, out, "again");
  ASSERT_EQ(run.Game(win.str(), {"--deal", (kHere / "deals/win.txt").string(), "--mode", "1"}),
            0)
      << run.Read("game.log");
  const auto panel = run.Json("panel.json");
  EXPECT_EQ(panel["screens"], nlohmann::json::array({"WinPanel"}));
  ExpectNoAdvertising(panel, "win panel");
  ExpectNoAdvertising(run.Json("after.json"), "the game after the win");
  EXPECT_EQ(run.Json("after.json")["status"], "Playing");
  for (int i = 0; i < 3; ++i) ExpectNoAdvertising(run.Json("again" + std::to_string(i) + ".json"), "again");
  EXPECT_EQ(run.Read("game.log").find("advertisement"), std::string::npos) << run.Read("game.log");
}

}  // namespace
}  // namespace tessaly::test
