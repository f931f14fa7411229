// Runs the real game binary headless with deal codes: --deal-code starts the code's deal, which
// survives a quit and a resume, and a mistyped code is reported without touching the saved
// game; the code panel of the new-game sheet takes typed and pasted codes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/engine/DealCode.h"
#include "game/engine/DealText.h"
#include "support/CommandRun.h"
#include "support/TempFolder.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class DealCodeRunTest : public ::testing::Test {
 protected:
  tessaly::TempFolder scratch;
  // Built from scratch, so it has to be declared after it: members are initialised in the order of
  // their declaration.
  const fs::path folder = scratch.Path();

  struct Result {
    int status = -1;
    std::string output;
    // Stays null when the run left no dump.json, which is how a test sees that the game never got
    // as far as its script.
    nlohmann::json dump;
  };
  fs::path Dump(const std::string& name) const { return folder / (name + ".json"); }
  nlohmann::json Read(const std::string& name) const {
    return nlohmann::json::parse(std::ifstream(Dump(name)));
  }

  // Runs the game on the data folder `data` with `options`: waits, dumps, then quits with
  // the back key (through the full save).
  Result Run(const std::string& data, const std::string& options) {
    // A dump from an earlier run would otherwise be taken for this run's result when the game
    // refuses to start.
    fs::remove(Dump("dump"));
    return RunScript(data, options, "wait 3s\ndump " + Dump("dump").string() + "\nkey back\n");
  }
  // Runs any script on the named data folder. The result's dump is filled only from dump.json; a
  // script that dumps under other names is checked through Read.
  Result RunScript(const std::string& data, const std::string& options, const std::string& text) {
    const fs::path script = folder / "script.txt", dump = Dump("dump");
    // The unnamed stream is closed at the end of this statement, so the whole script is on disk
    // before the game starts.
    std::ofstream(script) << text;
    // The options go into the command text unchanged, so a value with spaces in it must bring its
    // own quotes.
    const auto [status, output] =
        testing::RunCommand(std::string(TESSALY_BINARY) + " --headless --data-dir " + (folder / data).string() +
                            " --script " + script.string() + " " + options);
    Result result{.status = status, .output = output, .dump = {}};
    if (fs::exists(dump)) result.dump = nlohmann::json::parse(std::ifstream(dump));
    return result;
  }
};

TEST_F(DealCodeRunTest, ACodeStartsItsDealWhichComesBackAfterAQuit) {
  // Each data folder name stands for one player: the same name again continues that player's saved
  // game, a new name starts with nothing.
  const Result random = Run("first", "--mode 2");
  ASSERT_EQ(random.status, 0) << random.output;
  const std::string seedCode = random.dump["code"];
  // Three groups of four characters and two dashes make 14, as in 3222-6BQ5-246P.
  EXPECT_EQ(seedCode.size(), 14u) << "a random deal has a seed code: " << seedCode;

  // Typed in lower case with spaces, the code deals the same cards in another player's game.
  std::string typed;
  // Turns a code such as 3222-6BQ5-246P into 3222 6bq5 246p.
  for (char c : seedCode) typed += c == '-' ? ' ' : static_cast<char>(std::tolower(c));
  const Result shared = Run("second", "--deal-code '" + typed + "'");
  ASSERT_EQ(shared.status, 0) << shared.output;
  EXPECT_EQ(shared.dump["deal"], random.dump["deal"]);
  EXPECT_EQ(shared.dump["code"], seedCode);
  // No --mode was given to this run, so the 2 comes out of the code itself.
  EXPECT_EQ(shared.dump["mode"], 2);

  // Without options on the same folder, the deal and its code can only come from the save made
  // when the last run quit.
  const Result resumed = Run("second", "");
  EXPECT_EQ(resumed.dump["deal"], random.dump["deal"]);
  EXPECT_EQ(resumed.dump["code"], seedCode) << "the seed code survives the save";

  std::string mistyped = seedCode;
  // The replacement differs from the old character in every case: an A becomes B, and anything
  // else becomes A.
  mistyped[3] = mistyped[3] == 'A' ? 'B' : 'A';
  const Result refused = Run("second", "--deal-code " + mistyped);
  // Refused options end with status 2, a failing script with 1.
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.output.find("--deal-code: the code is mistyped"), std::string::npos)
      << refused.output;
  EXPECT_TRUE(refused.dump.is_null()) << "the game does not start";
  EXPECT_EQ(Run("second", "").dump["code"], seedCode) << "the saved game is untouched";

  // The deal's full code names the same deal, as a known winnable one.
  const auto deal = DealText::Parse(random.dump["deal"].get<std::string>()).entries;
  // The dumped deal text is parsed back into its cards, and the full code is built from those
  // cards and the mode instead of from a seed.
  const std::string fullCode = DealCode::ForDeal(deal, 2, true);
  const Result full = Run("third", "--deal-code " + fullCode);
  ASSERT_EQ(full.status, 0) << full.output;
  EXPECT_EQ(full.dump["deal"], random.dump["deal"]);
  EXPECT_EQ(full.dump["code"], fullCode);
}

// One run walks through the whole panel and dumps the state under a new name at each step; the
// checks follow once it has ended. The steps depend on their order, because what is typed in one
// is still in the field at the next.
TEST_F(DealCodeRunTest, TheCodePanelTakesTypedAndPastedCodesAndRefusesBadOnes) {
  // The code carries mode 2 while the game is started with --mode 1, so the check after playing
  // can tell which of the two won.
  const std::string code = DealCode::ForSeed(2, 777);
  // Leading spaces, small letters and spaces for dashes: the paste has to be put in order before
  // it can match the code.
  std::string pasted = "  ";
  for (char c : code) pasted += c == '-' ? ' ' : static_cast<char>(std::tolower(c));
  auto dump = [this](const std::string& name) { return "dump " + Dump(name).string() + "\n"; };
  const std::string script =
      "wait 3s\n" + dump("start") +
      "tap newgame\nwait 1s\ntap newgame.code\nwait 0.3s\n" + dump("opened") +
      "type 3222 6bq5 246\n" + dump("partial") +
      "key Backspace\ntype O\nkey d\n" + dump("badchar") +
      "type 6Q\ntap code.play\nwait 0.3s\n" + dump("mistyped") +
      "clipboard \"" + pasted + "\"\nkey Ctrl+V\n" + dump("pasted") +
      "tap code.play\nwait 3s\n" + dump("played") +
      "tap newgame\nwait 1s\ntap newgame.code\nwait 0.3s\n"
      "clipboard " + std::string(300, 'A') + "\ntap code.paste\n" + dump("endless") +
      "clipboard \"   \"\ntap code.paste\n" + dump("nothing") +
      "key back\nwait 0.3s\n" + dump("closed");
  const Result run = RunScript("panel", "--mode 1", script);
  ASSERT_EQ(run.status, 0) << run.output;

  const nlohmann::json start = Read("start");
  EXPECT_TRUE(start["codePanel"].is_null());
  EXPECT_EQ(Read("opened")["screens"], nlohmann::json::array({"DealCodePanel", "NewGamePanel"}));
  EXPECT_EQ(Read("opened")["codePanel"]["message"], "DealCode.Hint");
  EXPECT_EQ(Read("partial")["codePanel"]["field"], "3222-6BQ5-246") << "upper-cased and grouped";

  const nlohmann::json bad = Read("badchar");
  // The field goes from 3222-6BQ5-246 to 3222-6BQ5-24, and neither the typed O nor the pressed d
  // adds to it.
  EXPECT_EQ(bad["codePanel"]["field"], "3222-6BQ5-24") << "Backspace takes one away, O joins nothing";
  EXPECT_EQ(bad["codePanel"]["message"], "DealCode.BadCharacter");
  EXPECT_EQ(bad["codePanel"]["text"], "\"O\" is not used in deal codes.");
  // The d was sent as a key press, not as typed text, to show that it does not reach the table
  // behind the panel.
  EXPECT_EQ(bad["stock"].size(), start["stock"].size()) << "the table's keys rest while typing";

  // Typing 6Q after 3222-6BQ5-24 gives 3222-6BQ5-246Q, which has the full length and usable
  // characters but fails as a whole when it is played.
  const nlohmann::json mistyped = Read("mistyped");
  EXPECT_EQ(mistyped["codePanel"]["message"], "DealCode.Mistyped");
  EXPECT_EQ(mistyped["deal"], start["deal"]) << "a bad code changes nothing";
  EXPECT_EQ(mistyped["screens"], nlohmann::json::array({"DealCodePanel", "NewGamePanel"}));

  // The refused code was still in the field at the time of the paste, so this also shows that the
  // paste does not append to it.
  EXPECT_EQ(Read("pasted")["codePanel"]["field"], code) << "a pasted whole code takes the field's place";
  const nlohmann::json played = Read("played");
  EXPECT_EQ(played["code"], code);
  EXPECT_EQ(played["mode"], 2) << "the code's mode, not the player's";
  EXPECT_EQ(played["status"], "Playing");
  // Starting the deal closes both the code panel and the new-game sheet under it.
  EXPECT_EQ(played["screens"], nlohmann::json::array());

  const nlohmann::json endless = Read("endless");
  EXPECT_EQ(endless["codePanel"]["message"], "DealCode.TooLong");
  // The 300 letters are turned down as a whole; no shortened part of them is left in the field.
  EXPECT_EQ(endless["codePanel"]["field"], "");
  EXPECT_EQ(Read("nothing")["codePanel"]["message"], "DealCode.NothingToPaste");
  const nlohmann::json closed = Read("closed");
  EXPECT_TRUE(closed["codePanel"].is_null());
  EXPECT_EQ(closed["screens"], nlohmann::json::array({"NewGamePanel"})) << "back closes the panel only";
  // The failed pastes and the closed panel leave the game that was started from the code on the
  // table.
  EXPECT_EQ(closed["code"], code);
}

TEST_F(DealCodeRunTest, ATapOnTheStatisticsCodeCopiesIt) {
  auto dump = [this](const std::string& name) { return "dump " + Dump(name).string() + "\n"; };
  // The copy is checked by pasting it: the tap in the statistics fills the clipboard, and the code
  // panel then reads it back into its field.
  const std::string script = "wait 3s\n" + dump("table") +
                             "tap home\nwait 1s\ntap home.statistics\nwait 1s\n" + dump("statistics") +
                             "tap statistics.code\nwait 0.1s\nkey back\nwait 0.5s\ntap home.continue\nwait 0.5s\n"
                             "tap newgame\nwait 1s\ntap newgame.code\nwait 0.3s\ntap code.paste\n" + dump("pasted");
  const Result run = RunScript("copy", "--mode 4", script);
  ASSERT_EQ(run.status, 0) << run.output;
  const nlohmann::json table = Read("table");
  EXPECT_EQ(Read("statistics")["statistics"]["code"], table["code"]) << "the code of the game on the table";
  EXPECT_EQ(Read("pasted")["codePanel"]["field"], table["code"]);
}

}  // namespace
}  // namespace tessaly
