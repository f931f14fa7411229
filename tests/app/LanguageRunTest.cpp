// Plays the real binary in every shipped language through the table, its game-over panel,
// the new-game sheet with its code panel, the home panel and the statistics, in both orientations: every text must find its key
// and every character a font that draws it.

#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/CommandRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The parameter is a language's folder name. It goes to --language and is expected back unchanged
// in the dump.
class LanguageRunTest : public ::testing::TestWithParam<const char*> {
 protected:
  tessaly::TempFolder scratch;
  const fs::path folder = scratch.Path();
};

// Screenshots draw the screen, so each one renders the texts on it.
std::string BothOrientations(const fs::path& folder, const std::string& name) {
  // Takes the upright picture, turns the window, takes the wide one and turns it back, so the next
  // step again starts at 450 by 800. The waits give the layout time to follow each resize.
  return "screenshot " + (folder / (name + "_p.png")).string() + "\nresize 800 450\nwait 1s\nscreenshot " +
         (folder / (name + "_l.png")).string() + "\nresize 450 800\nwait 1s\n";
}

TEST_P(LanguageRunTest, EveryScreenFindsItsTextsAndGlyphs) {
  std::ostringstream script;
  script << "wait 3s\ntap hint\nwait 10\n" << BothOrientations(folder, "table");
  // Dealing all five rows of the stock uses up the fixed deal and brings the game-over panel,
  // which the next pictures need.
  for (int row = 0; row < 5; ++row) script << "tap stock\nwait 0.5s\n";
  script << "wait 1s\n" << BothOrientations(folder, "lost");
  script << "tap gameover.continue\nwait 0.5s\n";
  script << "tap newgame\nwait 1.5s\n" << BothOrientations(folder, "newgame");
  // The 2 is accepted and the O is not, so the panel's message about a bad character is drawn as
  // well as its field.
  script << "tap newgame.code\nwait 0.5s\ntype 2O\n" << BothOrientations(folder, "code");
  // The first back closes the code panel, the second the sheet below it; only then is the home
  // button free to tap.
  script << "key back\nwait 0.5s\n";
  script << "key back\nwait 1.5s\ntap home\nwait 1.5s\n" << BothOrientations(folder, "home");
  script << "tap home.statistics\nwait 1s\n" << BothOrientations(folder, "statistics");
  // The style commands set up progress from the script, so the style panel and the task can be
  // shown without playing for them.
  script << "key back\nwait 1s\nstyle unlock 1\ntap home.style\nwait 1s\n" << BothOrientations(folder, "style");
  script << "tap style.item 0\nwait 0.5s\n" << BothOrientations(folder, "preview");
  script << "key back\nkey back\nwait 0.5s\nstyle dailywins 5\nwait 2s\n" << BothOrientations(folder, "task");
  // The dump comes last, so finding it shows that the script ran to its end.
  script << "dump " << (folder / "dump.json").string() << "\n";
  std::ofstream(folder / "script.txt") << script.str();

  const auto [status, output] = tessaly::testing::RunCommand(
      std::string(TESSALY_BINARY) + " --headless --language " + GetParam() + " --deal " + TESSALY_APP_TESTS_DIR +
      "/../e2e/deals/deadend.txt --data-dir " + (folder / "data").string() + " --script " +
      (folder / "script.txt").string());
  ASSERT_EQ(status, 0) << output;
  // A character without a font and a text without its key are looked for in the output, so a run
  // that ends with status 0 can still fail here.
  EXPECT_EQ(output.find("no font draws"), std::string::npos) << output;
  EXPECT_EQ(output.find("Localization"), std::string::npos) << output;
  std::ifstream dumpFile(folder / "dump.json");
  // With exceptions turned off, a missing or broken dump gives a discarded value, and the next
  // check then fails with the game's output instead of a parse error.
  const auto dump = nlohmann::json::parse(dumpFile, nullptr, false);
  ASSERT_TRUE(dump.is_object()) << output;
  EXPECT_EQ(dump["language"], GetParam());
  for (const char* shot : {"lost_p", "lost_l", "table_p", "table_l", "newgame_p", "newgame_l", "code_p", "code_l",
                           "home_p", "home_l", "statistics_p", "statistics_l", "style_p", "style_l", "preview_p",
                           "preview_l", "task_p", "task_l"}) {
    EXPECT_TRUE(fs::exists(folder / (std::string(shot) + ".png"))) << shot;
  }
}

// A new language is played only once its name is added here. The names also become test names, so
// they must be made of plain letters or digits.
INSTANTIATE_TEST_SUITE_P(Shipped, LanguageRunTest,
                         ::testing::Values("English", "French", "German", "Spanish", "Italian",
                                           "Portuguese", "Dutch", "Polish", "Russian", "Turkish",
                                           "Japanese", "Korean", "Chinese", "Traditional",
                                           "Arabic"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
