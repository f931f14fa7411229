// The real game binary from launch through the home panel, the first game, the new-game sheet
// and back home, in both orientations, with the back key at each step.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class PanelFlowRunTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The process id keeps test processes running at the same time apart, and the parameter
  // separates the two orientations.
  fs::path folder = fs::temp_directory_path() /
                    ("tessaly-flow-" + std::to_string(::getpid()) + "-" + std::string(GetParam()));
  void SetUp() override {
    // Both tests of one orientation share this path within a process, so what the other left there
    // has to go first.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // Setting TESSALY_KEEP_FLOW in the environment leaves the dumps, pictures, script and log in
    // place after the test.
    if (!std::getenv("TESSALY_KEEP_FLOW")) fs::remove_all(folder);
  }
  int Run(const std::string& script, const std::string& options = "") {
    const fs::path path = folder / "flow.script";
    std::ofstream(path) << script;
    // The log is appended to, so a test that starts the game twice keeps the messages of both
    // runs.
    const std::string command = std::string(TESSALY_BINARY) + " --headless " + options + " --data-dir " +
                                (folder / "data").string() + " --script " + path.string() + " 2>>" +
                                (folder / "log.txt").string();
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. A game ended by a signal gives -1,
    // which cannot pass for the expected 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  json Read(const std::string& name) { return json::parse(std::ifstream(folder / name)); }
  // Two script lines that record the same moment, as a JSON dump for the checks and as a picture
  // to look at.
  std::string Step(const std::string& name) {
    return "dump " + (folder / (name + ".json")).string() + "\nscreenshot " +
           (folder / (name + ".png")).string() + "\n";
  }
};

TEST_P(PanelFlowRunTest, LaunchHomePlaySheetHomeAndQuit) {
  // The game starts upright, so only landscape needs a resize. It comes first, so every later step
  // is laid out in that shape.
  const std::string resize = std::string(GetParam()) == "landscape" ? "resize 800 450\n" : "";
  const std::string script = resize + "wait 1s\n" + Step("home") +
                             "key back\nwait 0.2s\n" + Step("home_back") +
                             "tap home.play\nwait 0.5s\n" + Step("welcome") +
                             "key back\nwait 0.2s\ntap guide.play\nwait 3s\n" + Step("guided") +
                             "tap startgame\nwait 1s\n" + Step("sheet") +
                             "key back\nwait 1s\n" + Step("sheet_back") +
                             "tap home\nwait 0.5s\n" + Step("home_again") +
                             "tap home.continue\nwait 0.5s\n" + Step("continued") +
                             "key back\nwait 1s\n" + Step("after_quit");
  ASSERT_EQ(Run(script), 0);

  json home = Read("home.json");
  EXPECT_EQ(home["screens"], json::array({"HomePagePanel"}));
  // The list runs from the bottom up: an open panel stands after the table's own entry and gets
  // the back key before it.
  EXPECT_EQ(home["backKeys"], json::array({"NewGamePage", "HomePagePanel"}));
  EXPECT_EQ(home["orientation"], GetParam());
  EXPECT_EQ(Read("home_back.json")["screens"], json::array({"HomePagePanel"})) << "back does nothing";

  EXPECT_EQ(Read("welcome.json")["screens"], json::array({"FirstGamePanel"}));
  json guided = Read("guided.json");
  EXPECT_EQ(guided["screens"], json::array());
  EXPECT_EQ(guided["status"], "Playing");
  // A running guide also shows that the back key before the tap on guide.play left the welcome
  // panel open.
  EXPECT_TRUE(guided["guide"]["running"]);
  EXPECT_TRUE(guided["guide"]["pointer"].is_object());

  EXPECT_EQ(Read("sheet.json")["screens"], json::array({"NewGamePanel"}));
  json back = Read("sheet_back.json");
  EXPECT_EQ(back["screens"], json::array()) << "the sheet closes; the game in play stays";
  // An equal deal shows that opening and closing the sheet did not start another game.
  EXPECT_EQ(back["deal"], guided["deal"]);

  EXPECT_EQ(Read("home_again.json")["screens"], json::array({"HomePagePanel"}));
  json continued = Read("continued.json");
  EXPECT_EQ(continued["screens"], json::array());
  EXPECT_EQ(continued["deal"], guided["deal"]);
  // The dump is the script's last step, after the back key; its file is missing because the game
  // had already ended.
  EXPECT_FALSE(fs::exists(folder / "after_quit.json")) << "the back key on the bare table quits";

  // The full save kept the game: the next launch resumes it without the home panel.
  ASSERT_EQ(Run("wait 1s\n" + Step("resumed")), 0);
  json resumed = Read("resumed.json");
  EXPECT_EQ(resumed["deal"], guided["deal"]);
  EXPECT_EQ(resumed["screens"], json::array());
}

TEST_P(PanelFlowRunTest, TheTopBarOpensSettingsAndStyleOverTheGameForEitherHand) {
  const std::string resize = std::string(GetParam()) == "landscape" ? "resize 800 450\n" : "";
  // A tap while the cards are dealt does nothing; then each panel opens over the game and
  // the back key closes it, for the right hand and, after the switch, for the left.
  const std::string script = resize + "wait 5\ntap table.settings\nwait 0.5s\n" + Step("dealing") +
                             "wait 3s\ntap table.settings\nwait 0.5s\n" + Step("settings") +
                             "key back\nwait 0.5s\n" + Step("settings_back") +
                             "tap table.style\nwait 0.5s\n" + Step("style") +
                             "key back\nwait 0.5s\n" + "hand left\nwait 0.2s\n" +
                             "tap table.settings\nwait 0.5s\n" + Step("left_settings") +
                             "key back\nwait 0.5s\ntap table.style\nwait 0.5s\n" + Step("left_style") +
                             "key back\nwait 0.5s\n" + Step("table") + "key back\nwait 0.5s\n" +
                             Step("after_quit");
  // Giving a mode starts a game straight away, so neither the home panel nor the welcome stands in
  // front of the table.
  ASSERT_EQ(Run(script, "--mode 2"), 0);

  json dealing = Read("dealing.json");
  // The tap came during the deal, and no panel opened, neither then nor later from a tap that was
  // kept.
  EXPECT_EQ(dealing["screens"], json::array());
  EXPECT_EQ(dealing["orientation"], GetParam());
  for (const char* step : {"settings", "left_settings"}) {
    json settings = Read(std::string(step) + ".json");
    EXPECT_EQ(settings["screens"], json::array({"SettingPanel"})) << step;
    // The same two entries are expected for either hand: changing sides moves the buttons but not
    // what they open.
    EXPECT_EQ(settings["backKeys"], json::array({"NewGamePage", "SettingPanel"})) << step;
  }
  for (const char* step : {"style", "left_style"}) {
    json style = Read(std::string(step) + ".json");
    EXPECT_EQ(style["screens"], json::array({"StylePanel"})) << step;
    EXPECT_EQ(style["style"]["tab"], 0) << step << ": every page, the theme map first";
  }
  json back = Read("settings_back.json");
  EXPECT_EQ(back["screens"], json::array()) << "back to the game";
  // The closed panel has taken its own entry away, so the next back key reaches the table again.
  EXPECT_EQ(back["backKeys"], json::array({"NewGamePage"}));
  EXPECT_EQ(back["status"], "Playing");
  // The first dump already holds the whole deal, so it can be compared with the one taken after
  // all four panels and the change of hand.
  EXPECT_EQ(Read("table.json")["deal"], dealing["deal"]) << "the game on the table stays";
  EXPECT_FALSE(fs::exists(folder / "after_quit.json")) << "then the back key quits as always";
}

// These words are compared with the orientation in the dump, so they have to be spelled as the
// game writes them. They also become part of the folder name.
INSTANTIATE_TEST_SUITE_P(BothOrientations, PanelFlowRunTest, ::testing::Values("portrait", "landscape"));

}  // namespace
