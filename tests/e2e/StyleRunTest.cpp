// The game binary, headless, against the real content server on loopback: the style panel
// dresses the table with a downloaded theme, a back and a face that a restart keeps, and
// daily wins that meet two theme tasks at once are announced one after the other.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

class StyleRunTest : public ::testing::Test {
 protected:
  // Runs the game on the script against baseUrl (empty: a closed port); the dumps it wrote
  // as dump0, dump1 ... are read back in order.
  std::vector<nlohmann::json> Play(const std::string& baseUrl, const std::string& script) {
    std::ofstream(folder / "script.txt") << "resize 450 800\nwait 1s\n" << script << "\n";
    const std::string url = baseUrl.empty() ? "http://127.0.0.1:9/" : baseUrl;
    const std::string command = "cd " + folder.string() + " && TESSALY_CONTENT_SERVER=" + url +
                                " TESSALY_TIME_SERVER=" + url + "time " + TESSALY_BINARY +
                                " --headless --data-dir data --script script.txt > log.txt 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadText(folder / "log.txt");
    std::vector<nlohmann::json> dumps;
    for (int i = 0; fs::exists(folder / ("dump" + std::to_string(i))); ++i) {
      dumps.push_back(nlohmann::json::parse(ReadText(folder / ("dump" + std::to_string(i))), nullptr, false));
      fs::remove(folder / ("dump" + std::to_string(i)));
    }
    return dumps;
  }
  TempFolder scratch;
  const fs::path folder = scratch.Path();
};

TEST_F(StyleRunTest, ADownloadedThemeABackAndAFaceAreKeptAfterARestart) {
  ContentServerProcess server(TESSALY_CONTENT_BINARY, TESSALY_TEST_CONTENT_TREE);
  ASSERT_FALSE(server.BaseUrl().empty());
  auto dumps = Play(server.BaseUrl(),
                    "style unlock 4\ntap home.style\nwait 8s\ndump dump0\n"
                    "tap style.item 3\nwait 0.5s\ntap style.preview.use\nwait 0.3s\n"
                    "tap style.tab 2\ntap style.item 7\ntap style.tab 3\ntap style.item 3\ndump dump1\n"
                    "tap style.close\nwait 0.3s\nquit");
  ASSERT_EQ(dumps.size(), 2u);
  const nlohmann::json& map = dumps[0]["style"];
  ASSERT_GE(map["tiles"].size(), 5u) << "the thumbnails brought the downloadable themes' tiles";
  EXPECT_EQ(map["tiles"][3]["state"], "unlocked");
  EXPECT_EQ(map["tiles"][4]["state"], "locked");
  const nlohmann::json& chosen = dumps[1]["style"];
  EXPECT_EQ(chosen["background"], 2003);
  EXPECT_EQ(chosen["back"], 7);
  EXPECT_EQ(chosen["face"], 4);
  EXPECT_EQ(chosen["chosen"], (nlohmann::json{3, -1, 7, 3}));

  // The next start, with no server: the choices were stored and the theme is on the device.
  dumps = Play("", "dump dump0\ntap home.style\nwait 0.5s\ndump dump1\nquit");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["style"]["background"], 2003);
  EXPECT_EQ(dumps[0]["style"]["back"], 7);
  EXPECT_EQ(dumps[0]["style"]["face"], 4);
  EXPECT_EQ(dumps[1]["style"]["tiles"][3]["state"], "inuse");
}

TEST_F(StyleRunTest, TwoTasksMetAtOnceAreAnnouncedInTurnAndOneIsUsedAtOnce) {
  auto dumps = Play("",
                    "style dailywins 5\nwait 1.5s\ndump dump0\ntap task.close\nwait 1.5s\ndump dump1\n"
                    "tap task.use\nwait 1.5s\ndump dump2\nquit");
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["taskComplete"]["location"], 0);
  EXPECT_EQ(dumps[0]["screens"][0], "TaskCompletePanel");
  EXPECT_EQ(dumps[1]["taskComplete"]["location"], 1);
  EXPECT_EQ(dumps[1]["online"]["taskCurrentIndex"], 2);
  EXPECT_FALSE(dumps[2].contains("taskComplete"));
  EXPECT_EQ(dumps[2]["style"]["background"], 2001);
  EXPECT_EQ(dumps[2]["popupQueue"], 0);
}

}  // namespace
}  // namespace tessaly
