/*
 * Drives the table through its text commands and start options and checks what the dump, the
 * records and the log show afterwards. Deal files are written into a temporary folder from
 * Deck::Init104Cards, which gives the same list for a mode on every call. That lets a test compare
 * the dumped deal with the text and tell a played file from the game already there or from a
 * random shuffle.
 */
#include "game/table/TableDriverCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "TableHarness.h"
#include "game/engine/DealText.h"
#include "game/engine/Deck.h"
#include "platform/LogCapture.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "support/TempFolder.h"

namespace tessaly {
namespace {

using test::TableHarness;

std::string DeckText(int mode) { return DealText::Format(Deck::Init104Cards(mode)); }

class TableDriverCommandsTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is handed out. Binary mode keeps the byte count exact, which the tests at
    // the size bound need.
    std::ofstream(folder / name, std::ios::binary) << text;
    return (folder / name).string();
  }
  TempFolder folder;
};

TEST_F(TableDriverCommandsTest, ADealFileWithNoPlayableDealStopsTheScript) {
  const std::string deck = DeckText(2);
  struct Case {
    const char* what;
    std::string path;
    const char* reason;
  };
  // The big file exceeds the bound by exactly the length of the deck text. The endless file can
  // only be refused if reading itself stops at the bound, and the broken one has a plus sign glued
  // to its first entry.
  const Case cases[] = {
      {"a missing file", (folder / "missing.txt").string(), "the file cannot be read"},
      {"a folder", folder.Path().string(), "it is a folder"},
      {"an endless file", "/dev/zero", "larger than 64 KiB"},
      {"a file past the bound", Write("big.txt", deck + std::string(DealText::MaxFileBytes, ' ')),
       "larger than 64 KiB"},
      {"a broken deal", Write("broken.txt", "+" + deck), "entry 0 \"+1|Spade\""},
  };
  TableHarness table;
  // The game on the table is a one-suit deal while the files hold two-suit text, so a refused file
  // that was played all the same would show in the dump.
  table.PlayDeal(Deck::Init104Cards(1));
  for (const Case& c : cases) {
    auto error = table.TryCommand("deal " + c.path);
    ASSERT_TRUE(error.has_value()) << c.what;
    EXPECT_NE(error->find(c.reason), std::string::npos) << c.what << ": " << *error;
    EXPECT_EQ(table.Dump()["deal"], DeckText(1)) << c.what << ": the game on the table stays";
  }
}

TEST_F(TableDriverCommandsTest, ADealFileAtTheBoundPlaysInTheModeOfItsSuits) {
  const std::string deck = DeckText(2);
  // The spaces bring the file to exactly MaxFileBytes: the bound itself is still accepted, and
  // blanks after the last entry do no harm.
  const std::string path = Write("padded.txt", deck + std::string(DealText::MaxFileBytes - deck.size(), ' '));
  TableHarness table;
  table.Page().Settings().PlayCardMode = 4;
  table.Command("deal " + path);
  EXPECT_EQ(table.Dump()["deal"], deck);
  EXPECT_EQ(table.Page().Progress().GameScoreMode, 2);
  EXPECT_EQ(table.Page().Settings().PlayCardMode, 4) << "the player's mode is not the deal's";
}

TEST_F(TableDriverCommandsTest, TheOptionsChooseTheGameNotThePlayersMode) {
  const std::string two = Write("two.txt", DeckText(2));
  const std::string four = Write("four.txt", DeckText(4));
  const std::string missing = (folder / "missing.txt").string();
  struct Case {
    const char* what;
    std::map<std::string, std::string> options;
    int mode;             // of the game that starts
    std::string deal;     // the deal text played, empty for a random shuffle
    const char* logged;   // nothing when no line is logged
  };
  const Case cases[] = {
      {"a deal plays in the mode of its suits", {{"deal", two}}, 2, DeckText(2), nullptr},
      {"--mode names the deal's mode", {{"deal", two}, {"mode", "2"}}, 2, DeckText(2), nullptr},
      {"a deal that does not fit --mode", {{"deal", four}, {"mode", "1"}}, 1, "",
       "Heart is not in the 1-suit deck; playing a random shuffle"},
      {"an unreadable deal file", {{"deal", missing}}, 4, "",
       "the file cannot be read; playing a random shuffle"},
      {"--mode alone", {{"mode", "2"}}, 2, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableHarness table;
    table.Page().Settings().PlayCardMode = 4;
    LogCapture log;
    // No error comes back even for an unfit or unreadable deal: those cases log a line and start a
    // random game instead.
    EXPECT_EQ(TableDriverCommands::StartFromOptions(table.Page(), c.options), std::nullopt);
    table.Seconds(2.5f);
    EXPECT_EQ(table.Page().Progress().GameScoreMode, c.mode);
    EXPECT_EQ(table.Page().Settings().PlayCardMode, 4);
    const std::string dealt = table.Dump()["deal"];
    if (c.deal.empty()) {
      EXPECT_NE(dealt, DeckText(c.mode)) << "a random shuffle";
      // The order of a shuffle cannot be predicted, so the dump is only required to read back as a
      // deal of the expected mode.
      EXPECT_EQ(DealText::Parse(dealt, c.mode).mode, c.mode);
    } else {
      EXPECT_EQ(dealt, c.deal);
    }
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
}

TEST_F(TableDriverCommandsTest, PointsOffTheScreenAndOverlongHoldsAreBounded) {
  TableHarness table;
  table.PlayDeal(test::DealWith({"9S", "10H"}));
  const int before = table.framesRun;
  table.Command("drag Spade9 to 1e9 1e9");
  EXPECT_LT(table.framesRun - before, 300) << "the drag ends at the screen's edge";
  // The last two values are one past 86400 seconds and one past 86400 x 60 = 5184000, the same
  // span counted in frames at 60 a second.
  for (const char* line : {"hold undo 99999999999s", "hold undo 86401s", "hold undo 5184001"}) {
    auto error = table.TryCommand(line);
    ASSERT_TRUE(error.has_value()) << line;
    EXPECT_NE(error->find("bad duration"), std::string::npos) << line << ": " << *error;
  }
  table.Command("hold undo 0.5s");
}

}  // namespace
}  // namespace tessaly
