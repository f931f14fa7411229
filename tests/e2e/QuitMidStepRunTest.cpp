// The game binary quit at awkward moments (while a suit goes to the collection, while its
// undo runs, during the opening deal, right after a deal is chosen) and started again on
// the same data folder: the table that comes back is whole and of the same deal, exactly
// as a run that waited for the step to end.

#include <gtest/gtest.h>

#include "support/BinaryRun.h"
#include "SolverLines.h"
#include "game/engine/DealText.h"

namespace tessaly {
namespace {

using nlohmann::json;
using test::BinaryRun;

// What a player sees of a table: every card with its face and where it lies, the counters
// and the undo list (the clock goes on in its own time).
json Seen(const json& dump) {
  auto cards = [](const json& list) {
    json seen = json::array();
    for (const json& card : list)
      seen.push_back({card["name"], card["faceUp"], card["x"], card["y"]});
    return seen;
  };
  json columns = json::array();
  for (const json& column : dump["columns"]) columns.push_back(cards(column["cards"]));
  return {{"columns", columns},
          {"stock", cards(dump["stock"])},
          {"collected", cards(dump["collected"])},
          {"score", dump["score"]},
          {"moves", dump["moves"]},
          {"undo", dump["undo"]},
          {"deal", dump["deal"]},
          {"selection", dump["selection"]}};
}

std::string Differences(const json& actual, const json& expected) {
  const json patch = json::diff(expected, actual);
  return patch.empty() ? std::string() : patch.dump();
}

class QuitMidStepRunTest : public ::testing::Test {
 protected:
  BinaryRun run{std::string("quit-mid-step-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()};
  std::string prefix;      // the line up to the move that completes the first suit
  std::string completing;  // that move

  void SetUp() override {
    std::vector<test::SolvedDeal> deals = test::SeededDeals(20261224, {1}, 1);
    test::Solve(run, deals);
    ASSERT_FALSE(deals[0].actions.empty());
    run.Write("deal.txt", DealText::Format(deals[0].deal));
    test::LinePlayer player(deals[0].deal);
    prefix = "wait 3s\n";
    for (const std::string& action : deals[0].actions) {
      bool collected = false;
      std::string lines = player.Next(action, &collected);
      if (collected && action != "deal") {
        completing = lines;
        return;
      }
      prefix += lines + (action == "deal" ? "" : "wait 0.5s\n");
      if (collected) prefix += "wait 2s\n";
    }
    FAIL() << "the line completes no suit by a move";
  }

  std::string Dump(const std::string& name) { return "dump " + run.Path(name).string() + "\n"; }

  // Plays `lead` on the deal from a new data folder; with `quitAfter` the game is quit that
  // many seconds later, else it waits for every step to end and dumps the table.
  json Play(const std::string& lead, float quitAfter = -1) {
    std::filesystem::remove_all(run.Path("data"));
    const std::string tail = quitAfter >= 0 ? "wait " + std::to_string(quitAfter) + "s\nquit\n"
                                            : "wait 3s\n" + Dump("settled.json");
    EXPECT_EQ(run.Game(lead + tail, {"--deal", run.Path("deal.txt").string(), "--mode", "1"}), 0)
        << run.Read("game.log");
    return quitAfter >= 0 ? json() : run.Json("settled.json");
  }

  // The next start on the same data folder, once it has settled.
  json Resume() {
    EXPECT_EQ(run.Game("wait 3s\n" + Dump("resumed.json")), 0) << run.Read("game.log");
    return run.Json("resumed.json");
  }

  void ExpectWholeAtEveryMoment(const std::string& lead, const std::vector<float>& moments) {
    const json expected = Seen(Play(lead));
    ASSERT_EQ(expected["selection"].size(), 0u);
    for (float seconds : moments) {
      SCOPED_TRACE("quit " + std::to_string(seconds) + " s in");
      Play(lead, seconds);
      const json resumed = Resume();
      EXPECT_EQ(resumed["status"], "Playing");
      EXPECT_EQ(Differences(Seen(resumed), expected), "");
    }
  }
};

TEST_F(QuitMidStepRunTest, DuringACollection) {
  ExpectWholeAtEveryMoment(prefix + completing,
                           {0, 0.05f, 0.1f, 0.15f, 0.25f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f});
}

TEST_F(QuitMidStepRunTest, DuringTheUndoOfACollection) {
  ExpectWholeAtEveryMoment(prefix + completing + "wait 2.5s\ntap undo\n",
                           {0, 0.05f, 0.1f, 0.2f, 0.3f, 0.45f, 0.6f, 0.75f, 0.85f, 0.95f});
}

TEST_F(QuitMidStepRunTest, DuringTheOpeningDeal) {
  ExpectWholeAtEveryMoment("", {0, 0.02f, 0.1f, 0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f});
}

TEST_F(QuitMidStepRunTest, RightAfterReplayOrANewGame) {
  // Every card a king but a few: five rows, and no card can move.
  const std::filesystem::path deadEnd =
      std::filesystem::path(TESSALY_E2E_DIR) / "deals" / "deadend.txt";
  std::string lead = "wait 3s\n";
  for (int row = 0; row < 5; ++row) lead += "tap stock\nwait 0.6s\n";
  for (const char* choice : {"gameover.replay", "gameover.newgame"}) {
    SCOPED_TRACE(choice);
    std::filesystem::remove_all(run.Path("data"));
    ASSERT_EQ(run.Game(lead + "tap " + choice + "\n" + Dump("chosen.json") + "quit\n",
                       {"--deal", deadEnd.string(), "--mode", "1"}),
              0)
        << run.Read("game.log");
    const json chosen = run.Json("chosen.json");
    const json resumed = Resume();
    EXPECT_EQ(resumed["deal"], chosen["deal"]);
    EXPECT_EQ(resumed["moves"], 0);
    EXPECT_EQ(resumed["stock"].size(), 50u) << "the opening deal has run";
  }
}

}  // namespace
}  // namespace tessaly
