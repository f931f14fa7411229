// The game binary played from the keyboard alone: the solver's line as arrow keys, Enter and D
// wins a deal; a drop the rules refuse leaves the table as it was; undo and Escape.

#include <gtest/gtest.h>

#include <sstream>

#include "support/BinaryRun.h"
#include "SolverLines.h"
#include "game/engine/DealText.h"

namespace tessaly {
namespace {

using test::BinaryRun;

// Keys that bring the focus to column (the columns stand left to right by number).
std::string FocusColumn(int column) {
  // Ten columns, numbered 0 to 9, so nine Left presses reach column 0 from wherever the focus was;
  // the Rights then count up from there. Column 2 gives nine Lefts and two Rights. This needs Left
  // to stop at column 0 and not wrap round.
  std::string keys;
  for (int i = 0; i < 9; ++i) keys += "key Left\n";
  for (int i = 0; i < column; ++i) keys += "key Right\n";
  return keys;
}

// "move FROM TO COUNT" as keys: focus FROM, take COUNT cards, pick up, focus TO, drop.
std::string MoveKeys(int from, int to, int count) {
  // Both columns are addressed from the left edge, so a move never depends on where the one before
  // left the focus.
  std::string keys = FocusColumn(from);
  // The loop starts at 1 because the exposed card is already taken: a count of 3 needs two Ups, a
  // count of 1 none.
  for (int i = 1; i < count; ++i) keys += "key Up\n";
  return keys + "key Enter\n" + FocusColumn(to) + "key Enter\n";
}

// Turns a solved line into one key script. The player follows the line on the engine's table only
// to learn which moves complete a suit, as those need a longer wait; the script lines Next returns
// are not used. For example "move 3 5 2" becomes focus 3, one Up, Enter, focus 5, Enter.
std::string KeyScript(const test::SolvedDeal& solved) {
  test::LinePlayer player(solved.deal);
  std::string script = "wait 3s\n";
  for (const std::string& action : solved.actions) {
    bool collected = false;
    player.Next(action, &collected);  // keeps the engine's table in step
    // A deal has no columns or count to parse, so it is handled before the words are split.
    if (action == "deal") {
      script += "key D\nwait 1s\n";
      continue;
    }
    std::istringstream words(action);
    std::string move;
    int from = 0, to = 0, count = 0;
    words >> move >> from >> to >> count;
    script += MoveKeys(from, to, count) + (collected ? "wait 2s\n" : "wait 0.5s\n");
  }
  // Leaves time for the last step to finish before the caller's dump.
  return script + "wait 2s\n";
}

// Solving is done once for the suite, and both tests read the same deal. Each test still starts
// the game in a run of its own.
class KeyboardRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    deals_ = test::SeededDeals(20261225, {1}, 1);
    BinaryRun solver("keyboard-solve");
    test::Solve(solver, deals_);
  }
  const test::SolvedDeal& Deal() const { return deals_.front(); }
  // Writes the deal into the folder of the given run, so pass the same run whose Game gets these
  // options.
  std::vector<std::string> Options(const BinaryRun& run) const {
    run.Write("deal.txt", DealText::Format(Deal().deal));
    return {"--deal", run.Path("deal.txt").string(), "--mode", "1"};
  }

  static std::vector<test::SolvedDeal> deals_;
};

std::vector<test::SolvedDeal> KeyboardRunTest::deals_;

TEST_F(KeyboardRunTest, ADealIsWonWithTheKeyboardAlone) {
  // An unsolved deal has an empty line, and the script would then only wait; stop here with the
  // real reason.
  ASSERT_FALSE(Deal().actions.empty()) << "the solver did not win the deal within its budget";
  BinaryRun run("keyboard-win");
  const std::string script = KeyScript(Deal()) + "dump " + run.Path("won.json").string() + "\n";
  ASSERT_EQ(run.Game(script, Options(run)), 0) << run.Read("game.log");
  const nlohmann::json won = run.Json("won.json");
  EXPECT_EQ(won["status"], "Win");
  // Two packs of 52, which is eight suits of 13 cards.
  EXPECT_EQ(won["collected"].size(), 104u);
  EXPECT_EQ(run.Read("game.log").find("game-over panel opens"), std::string::npos);
}

TEST_F(KeyboardRunTest, ARefusedDropUndoAndEscape) {
  // Next is never called on this player, so its table stays at the opening position.
  test::LinePlayer player(Deal().deal);
  const SpiderTable& opening = player.Table();
  // Two columns whose exposed cards do not fit on each other.
  int from = -1, to = -1;
  // A card fits on one that is one higher, whatever the suit: with a 5 exposed, a 6 is passed over
  // and a 9 or another 5 will do. The break leaves only the inner loop; the test of from ends the
  // outer one.
  for (int a = 0; a < 10 && from < 0; ++a) {
    for (int b = 0; b < 10; ++b) {
      const int top = opening.Card(opening.Column(a).back()).CardNumber;
      const int onto = opening.Card(opening.Column(b).back()).CardNumber;
      if (a != b && onto != top + 1) {
        from = a;
        to = b;
        break;
      }
    }
  }
  // With from still -1, FocusColumn would press no Right and quietly act on column 0.
  ASSERT_GE(from, 0);
  std::string firstMove;
  for (const auto& action : Deal().actions) {
    if (action != "deal") {
      firstMove = action;
      break;
    }
  }
  std::istringstream words(firstMove);
  std::string move;
  int mFrom = 0, mTo = 0, mCount = 0;
  words >> move >> mFrom >> mTo >> mCount;

  BinaryRun run("keyboard-steps");
  auto dump = [&](const std::string& name) { return "dump " + run.Path(name).string() + "\n"; };
  // The order matters: the refused drop comes before the first real move, so its dump must still
  // show zero moves and an empty undo list.
  const std::string script = "wait 3s\n" + dump("start.json") +
                             MoveKeys(from, to, 1) + "wait 1s\n" + dump("refused.json") +
                             MoveKeys(mFrom, mTo, mCount) + "wait 1s\n" + dump("moved.json") +
                             "key Ctrl+Z\nwait 1s\n" + dump("undone.json") +
                             FocusColumn(from) + "key Enter\n" + dump("picked.json") +
                             "key Escape\n" + dump("putback.json") +
                             "key Escape\n" + dump("after-quit.json");
  ASSERT_EQ(run.Game(script, Options(run)), 0) << run.Read("game.log");

  const auto start = run.Json("start.json");
  const auto refused = run.Json("refused.json");
  EXPECT_EQ(refused["columns"], start["columns"]) << "nothing moved";
  EXPECT_EQ(refused["moves"], 0);
  EXPECT_TRUE(refused["undo"].empty());
  EXPECT_TRUE(refused["keyboard"]["picked"].is_null()) << "the refused run went back";
  EXPECT_EQ(refused["keyboard"]["column"], to);
  EXPECT_TRUE(refused["keyboard"]["shown"]);

  const auto moved = run.Json("moved.json");
  // One and not two: the refused drop was not counted.
  EXPECT_EQ(moved["moves"], 1);
  ASSERT_EQ(moved["undo"].size(), 1u);
  EXPECT_EQ(moved["undo"][0]["from"], mFrom);
  EXPECT_EQ(moved["undo"][0]["to"], mTo);
  EXPECT_EQ(moved["undo"][0]["count"], mCount);

  const auto undone = run.Json("undone.json");
  EXPECT_TRUE(undone["undo"].empty());
  EXPECT_EQ(undone["columns"][mFrom]["cards"].size(), start["columns"][mFrom]["cards"].size());

  const auto picked = run.Json("picked.json");
  EXPECT_EQ(picked["keyboard"]["picked"], from);
  EXPECT_EQ(picked["keyboard"]["pickedCount"], 1);
  const auto putBack = run.Json("putback.json");
  EXPECT_TRUE(putBack["keyboard"]["picked"].is_null()) << "Escape put the run back";
  EXPECT_EQ(putBack["status"], "Playing") << "and did not leave the game";
  // The script's last dump comes after the second Escape, so a missing file shows that the game
  // had already ended.
  EXPECT_FALSE(std::filesystem::exists(run.Path("after-quit.json")))
      << "with nothing picked up Escape is the back key, which leaves the bare table";
}

TEST(KeyboardPanelRunTest, PanelsAreWorkedWithTabArrowsAndEnter) {
  BinaryRun run("keyboard-panels");
  auto dump = [&](const std::string& name) { return "dump " + run.Path(name).string() + "\n"; };
  // The home panel reads: the three modes, the two kinds of deal, play, then the bottom row.
  const std::string script = "wait 2s\nkey Tab\n" + dump("first.json") +
                             "key Shift+Tab\n" + dump("wrapped.json") +
                             "key Tab\nkey Tab\nkey Enter\n"            // 2 suits
                             "key Right\nkey Down\nkey Enter\n"         // random deal
                             "key Tab\nkey Tab\n" + dump("play.json") +
                             "key Space\nwait 1s\n" + dump("guide.json") +
                             "key Tab\nkey Enter\nwait 3s\n" + dump("playing.json") +
                             "key N\nwait 1s\n" + dump("sheet.json") +
                             "key back\nwait 1s\n" + dump("closed.json");
  // No deal is passed, so the game opens on the home panel. After wrapped.json the focus is on the
  // last button: one Tab returns to home.mode1, the next reaches the second mode, and Enter picks
  // it.
  ASSERT_EQ(run.Game(script), 0) << run.Read("game.log");
  EXPECT_EQ(run.Json("first.json")["panelFocus"], "home.mode1");
  EXPECT_NE(run.Json("wrapped.json")["panelFocus"], "home.mode1") << "Shift+Tab wraps to the last button";
  EXPECT_EQ(run.Json("play.json")["panelFocus"], "home.play");
  // A new player's first game opens with the guide's invitation, a panel of its own.
  const auto guide = run.Json("guide.json");
  EXPECT_EQ(guide["screens"], nlohmann::json::array({"FirstGamePanel"}));
  const auto playing = run.Json("playing.json");
  EXPECT_EQ(playing["status"], "Playing");
  EXPECT_TRUE(playing["screens"].empty());
  EXPECT_EQ(run.Json("sheet.json")["screens"], nlohmann::json::array({"NewGamePanel"}));
  EXPECT_TRUE(run.Json("closed.json")["screens"].empty()) << "Escape stays the back key of a panel";
}

}  // namespace
}  // namespace tessaly
