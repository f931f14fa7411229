// The solver beside the table: the still-winnable mark, the best-move hint and the rewind,
// on the real table with the solver's own thread.

#include <gtest/gtest.h>

#include <filesystem>

#include "TableHarness.h"
#include "game/engine/DealText.h"
#include "game/table/TableButton.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"

namespace tessaly::test {
namespace {

std::vector<CardReStart> Deal(const char* file) {
  DealText::Parsed parsed = DealText::ReadFile(std::filesystem::path(TESSALY_DEALS_DIR) / file);
  EXPECT_TRUE(parsed.Playable()) << file;
  return parsed.entries;
}

// Frames pass until `done` holds, at most `seconds` of table time (while the solver searches
// the table's clock keeps to the pace of its budget, whatever the machine).
bool WaitFor(TableHarness& table, float seconds, const std::function<bool()>& done) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    if (done()) return true;
    table.Frames(1);
  }
  return done();
}

bool Decided(const NewGamePage& page) {
  return page.WinnableText() == "winnable" || page.WinnableText() == "not winnable";
}

bool Rewinding(const NewGamePage& page) {
  return page.RewindText() == "searching" || page.RewindText() == "rewinding";
}

// One solver action on the table, as a player would make it.
void Play(TableHarness& table, const std::string& action) {
  NewGamePage& page = table.Page();
  if (action == "deal") {
    page.PlayRowDeal();
  } else {
    int from = 0, to = 0, count = 0;
    ASSERT_EQ(std::sscanf(action.c_str(), "move %d %d %d", &from, &to, &count), 3) << action;
    const int length = static_cast<int>(page.Table().Column(from).size());
    ASSERT_TRUE(page.PlayMove(from, length - count, to)) << action;
  }
  table.Seconds(1.5f);  // the cards land and a completed suit is collected
}

class WinnableTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    APPGlobalSetting::ResetInstance();
    APPGlobalSetting::Instance().ShowWinnable = true;
  }
};

TEST_F(WinnableTableTest, ThePreparedTablesGetTheirMarks) {
  {
    TableHarness table;
    EXPECT_TRUE(table.Dump()["winnable"].is_null()) << "nothing to judge before a game";
    SaveNearWin(AppGameData::Instance());
    table.Page().StartGame(true);
    ASSERT_TRUE(WaitFor(table, 10, [&] { return Decided(table.Page()); }));
    EXPECT_EQ(table.Dump()["winnable"], "winnable");
    EXPECT_TRUE(table.Page().WinnableMarkShown());
    EXPECT_FALSE(table.Page().Button("rewind")) << "nothing to rewind from";
  }
  APPGlobalSetting::Instance().ShowWinnable = true;  // the table took its settings with it
  {
    // Nothing ever moves in this deal: with the stock dealt out the search is complete at once.
    TableHarness table;
    table.PlayDeal(Deal("deadend.txt"));
    for (int row = 0; row < 5; ++row) Play(table, "deal");
    ASSERT_TRUE(WaitFor(table, 10, [&] { return Decided(table.Page()); }));
    EXPECT_EQ(table.Dump()["winnable"], "not winnable");
    ASSERT_TRUE(table.Page().GameOverPanelShown());
    // No earlier position is winnable either: the rewind says so and takes nothing back.
    table.Command("tap gameover.rewind");
    ASSERT_TRUE(WaitFor(table, 60, [&] { return !Rewinding(table.Page()); }));
    EXPECT_EQ(table.Page().HintLine(), "No earlier position could be shown winnable");
    EXPECT_TRUE(table.Dump()["rewind"].is_null()) << "not offered again for the same table";
    EXPECT_EQ(table.Page().Table().UserStepList.size(), 5u);
  }
}

TEST_F(WinnableTableTest, TheMarkIsOffByDefaultAndSwitchesOnAtOnce) {
  APPGlobalSetting::Instance().ShowWinnable = false;
  TableHarness table;
  SaveNearWin(AppGameData::Instance());
  table.Page().StartGame(true);
  table.Seconds(1);
  EXPECT_TRUE(table.Dump()["winnable"].is_null());
  EXPECT_FALSE(table.Page().WinnableMarkShown());
  APPGlobalSetting::Instance().ShowWinnable = true;
  ASSERT_TRUE(WaitFor(table, 10, [&] { return table.Page().WinnableText() == "winnable"; }));
  EXPECT_TRUE(table.Page().WinnableMarkShown());
}

TEST_F(WinnableTableTest, TheBestMoveHintsPlayADealToItsWin) {
  APPGlobalSetting& settings = APPGlobalSetting::Instance();
  settings.ShowWinnable = false;
  settings.BestMoveHint = true;
  TableHarness table;
  table.PlayDeal(Deal("win.txt"));
  NewGamePage& page = table.Page();
  for (int action = 0; action < 400 && page.Progress().Status == GameStatus::Playing; ++action) {
    page.OnHintRelease();
    ASSERT_TRUE(WaitFor(table, 10, [&] { return page.ShowingHints() && !page.HintLine().empty(); }))
        << "action " << action;
    ASSERT_EQ(page.HintLine(), "Best move") << "action " << action;
    ASSERT_EQ(page.HintCheckList().size(), 1u);
    const HintCardObj hint = page.HintCheckList().front();
    table.Seconds(1.3f);  // the show ends by itself
    if (hint.From == -2) {
      page.PlayRowDeal();
    } else {
      ASSERT_TRUE(page.PlayMove(hint.From, hint.Start, hint.To)) << hint.ToString();
    }
    table.Seconds(1.5f);
  }
  EXPECT_TRUE(page.Table().IsWon());
}

TEST_F(WinnableTableTest, WithoutAKnownLineTheHintSaysSoAndShowsTheUsualHints) {
  APPGlobalSetting::Instance().BestMoveHint = true;
  TableHarness table;
  table.PlayDeal(Deal("deadend.txt"));
  table.Page().OnHintRelease();
  ASSERT_TRUE(WaitFor(table, 10, [&] {
    return table.Page().HintLine() == "No winning line: this game can no longer be won";
  }));
  ASSERT_TRUE(WaitFor(table, 3, [&] { return table.Page().ShowingHints(); }));
  EXPECT_EQ(table.Page().HintCheckList().size(), 1u) << "the stock, as the usual hint says";
  EXPECT_EQ(table.Page().HintCheckList().front().From, -2);
}

// A one-suit deal played badly: after the fifth row nothing wins any more, and two more
// moves follow. The solver proves the first four actions still winnable.
const std::vector<std::string> kLostLine = {"deal", "move 2 5 1", "deal", "deal",
                                            "deal", "deal", "move 9 5 1", "move 8 1 1"};

// The cards of each column by name and face, wherever they are drawn.
nlohmann::json ColumnCards(const nlohmann::json& dump) {
  nlohmann::json columns = nlohmann::json::array();
  for (const auto& column : dump["columns"]) {
    nlohmann::json cards = nlohmann::json::array();
    for (const auto& card : column["cards"]) cards.push_back({card["name"], card["faceUp"]});
    columns.push_back(cards);
  }
  return columns;
}

TEST_F(WinnableTableTest, RewindGoesBackUndoByUndoToTheLastWinnablePosition) {
  nlohmann::json undone;  // the same game taken back with the undo button
  {
    APPGlobalSetting::Instance().ShowWinnable = false;  // no searches for the reference
    TableHarness table;
    table.PlayDeal(Deal("win.txt"));
    for (const std::string& action : kLostLine) Play(table, action);
    for (int press = 0; press < 4; ++press) {
      table.Command("tap undo");
      table.Seconds(1.5f);
    }
    undone = table.Dump();
  }
  APPGlobalSetting::Instance().ShowWinnable = true;
  TableHarness table;
  table.PlayDeal(Deal("win.txt"));
  for (const std::string& action : kLostLine) Play(table, action);
  table.Page().RewindToWinnable();
  EXPECT_EQ(table.Page().RewindText(), "searching");
  ASSERT_TRUE(WaitFor(table, 120, [&] { return table.Page().RewindText() == "rewinding"; }));
  table.Seconds(0.3f);
  table.Platform().Resize(800, 450);  // the screen turns in the middle of it
  ASSERT_TRUE(WaitFor(table, 10, [&] { return !Rewinding(table.Page()); }));
  table.Seconds(1.5f);
  EXPECT_EQ(table.Page().Table().UserStepList.size(), 4u);
  auto a = table.Dump();
  auto& b = undone;
  EXPECT_EQ(a["orientation"], "landscape");
  EXPECT_EQ(ColumnCards(a), ColumnCards(b));
  for (const char* field : {"score", "moves", "undo"}) EXPECT_EQ(a[field], b[field]) << field;
  EXPECT_EQ(a["stock"].size(), b["stock"].size());
  EXPECT_EQ(a["winnable"], "winnable");
}

TEST_F(WinnableTableTest, ATouchStopsTheRewindWhereItIs) {
  TableHarness table;
  table.PlayDeal(Deal("win.txt"));
  for (const std::string& action : kLostLine) Play(table, action);
  table.Page().RewindToWinnable();
  ASSERT_TRUE(WaitFor(table, 120, [&] { return table.Page().RewindText() == "rewinding"; }));
  table.Seconds(0.3f);  // the first step back
  table.Command("press stock");
  table.Command("release");
  table.Seconds(1);
  EXPECT_FALSE(Rewinding(table.Page()));
  const std::size_t left = table.Page().Table().UserStepList.size();
  EXPECT_GT(left, 4u);
  EXPECT_LT(left, kLostLine.size());
}

TEST_F(WinnableTableTest, UndoDuringASearchAndQuittingMidSearchAreClean) {
  // Four suits: a search that takes its whole budget is under way when the table goes.
  TableHarness table;
  table.PlayDeal(Deal("dressing.txt"), 4);
  Play(table, "deal");
  table.Command("tap undo");
  table.Seconds(1);
  EXPECT_EQ(table.Page().Table().UserStepList.size(), 0u);
  EXPECT_NE(table.Page().WinnableText(), "") << "the search of the opening position goes on";
  Play(table, "deal");
  table.Frames(2);
}  // the harness quits here: the search is cancelled and its thread joined

}  // namespace
}  // namespace tessaly::test
