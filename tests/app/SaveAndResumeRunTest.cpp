// Runs the real game binary headless, stops it in each way a game can end, and starts it again
// on the same data folder: the game must come back exactly as it was last saved.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/SqlitePreferenceStore.h"
#include "records/APPGlobalSetting.h"
#include "records/AppStatisticsData.h"
#include "records/RecordStorage.h"
#include "support/BinaryRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tessaly::test::BinaryRun;

const fs::path kDeal = fs::path(TESSALY_APP_TESTS_DIR) / "deals" / "resume.txt";

// Moves on the deal in deals/resume.txt: two single cards, each turning a card up, and a row.
const char* kMoves = R"(wait 3s
drag Spade2#2 to column 0
wait 0.5s
tap Spade1#1
wait 0.5s
tap stock
wait 5s
)";

class SaveAndResumeRunTest : public ::testing::Test {
 protected:
  BinaryRun run{"resume"};
  const fs::path folder = run.Folder();
  const fs::path data = run.Path("data");

  static std::vector<std::string> DealOption(bool withDeal) {
    if (!withDeal) return {};
    return {"--deal", kDeal.string()};
  }
  pid_t Spawn(const std::string& script, bool withDeal) { return run.StartGame(script, DealOption(withDeal)); }
  int Run(const std::string& script, bool withDeal = false) { return run.Game(script, DealOption(withDeal)); }

  json Read(const std::string& name) { return run.Json(name); }
  std::string Dump(const std::string& name) { return "dump " + (folder / name).string() + "\n"; }
};

// The grey tint of a face-down card is never seen and depends on which layouts ran; the rest
// of the dump must match exactly.
json Visible(json dump) {
  auto strip = [](json& cards) {
    for (auto& card : cards) {
      if (!card["faceUp"].get<bool>()) card.erase("masked");
    }
  };
  for (auto& column : dump["columns"]) strip(column["cards"]);
  for (const char* list : {"stock", "collected", "selection"}) strip(dump[list]);
  return dump;
}

// What would turn `expected` into `actual`, as a JSON patch; empty when they are the same.
std::string Differences(const json& actual, const json& expected) {
  const json patch = json::diff(expected, actual);
  return patch.empty() ? std::string() : patch.dump();
}

TEST_F(SaveAndResumeRunTest, QuitFlushesTheRecordsForTheNextRun) {
  ASSERT_EQ(Run("wait 5\nquit\n"), 0);
  ASSERT_EQ(Run("wait 5\n"), 0);  // a script that ends quits the same way
  auto store = tessaly::SqlitePreferenceStore::OpenInFolder(data);
  tessaly::RecordStorage::SetPreferenceStore(store.get());
  tessaly::APPGlobalSetting::ResetInstance();
  tessaly::AppStatisticsData::ResetInstance();
  EXPECT_EQ(tessaly::APPGlobalSetting::Instance().AppLaunchCount, 2);
  EXPECT_EQ(tessaly::AppStatisticsData::Instance().LaunchTotalCount, 1);
  EXPECT_EQ(tessaly::AppStatisticsData::Instance().LaunchContinueCount, 1);
  tessaly::APPGlobalSetting::ResetInstance();
  tessaly::AppStatisticsData::ResetInstance();
  tessaly::RecordStorage::SetPreferenceStore(nullptr);
}

TEST_F(SaveAndResumeRunTest, AGameComesBackExactlyAndItsUndoGoesOn) {
  ASSERT_EQ(Run(std::string(kMoves) + Dump("played.json") + "quit\n", true), 0);
  ASSERT_EQ(Run("wait 1s\n" + Dump("resumed.json") + "tap undo\nwait 1s\n" + Dump("undone.json")),
            0);
  const json played = Read("played.json");
  ASSERT_EQ(played["undo"].size(), 3u);
  ASSERT_EQ(played["moves"], 3);
  EXPECT_EQ(Differences(Visible(Read("resumed.json")), Visible(played)), "");

  // The same undo without the restart; only the clock may differ, as a resumed clock starts
  // from the whole seconds it saved.
  fs::remove_all(data);
  ASSERT_EQ(Run(std::string(kMoves) + "tap undo\nwait 1s\n" + Dump("reference.json"), true), 0);
  json undone = Visible(Read("undone.json"));
  json reference = Visible(Read("reference.json"));
  ASSERT_EQ(undone["undo"].size(), 2u);
  undone.erase("clock");
  reference.erase("clock");
  EXPECT_EQ(Differences(undone, reference), "");
}

TEST_F(SaveAndResumeRunTest, StoppedRunsResumeFromTheirLastFlushedSave) {
  struct Case {
    const char* name;
    int signal;
    const char* beforeStop;
    bool resumes;
  };
  const Case cases[] = {
      {"SIGTERM", SIGTERM, "", true},
      {"SIGINT", SIGINT, "", true},
      {"SIGKILL after a pause", SIGKILL, "pause\n", true},
      // The picked-up card goes back into its column before the table is stored.
      {"SIGKILL after a pause mid-drag", SIGKILL,
       "press Spade9#2\nmove 200 600\nmove 220 650\npause\n", true},
      {"SIGKILL with nothing flushed", SIGKILL, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data);
    fs::remove(folder / "ready.json");
    const std::string script = std::string(kMoves) + c.beforeStop + Dump("played.json") +
                               Dump("ready.json") + "wait 86400s\n";
    const pid_t pid = Spawn(script, true);
    ASSERT_TRUE(run.AwaitFile("ready.json"));
    kill(pid, c.signal);
    EXPECT_EQ(BinaryRun::Wait(pid), c.signal == SIGKILL ? 128 + SIGKILL : 0);

    ASSERT_EQ(Run("wait 1s\n" + Dump("after.json")), 0);
    const json after = Read("after.json");
    EXPECT_TRUE(Read("played.json")["selection"].empty());
    if (c.resumes) {
      json expected = Visible(Read("played.json"));
      json resumed = Visible(after);
      // Without a pause the clock ran on until the signal; the save holds that later time.
      if (c.signal != SIGKILL) {
        EXPECT_GE(resumed["clock"].get<std::string>(), expected["clock"].get<std::string>());
        resumed.erase("clock");
        expected.erase("clock");
      }
      EXPECT_EQ(Differences(resumed, expected), "");
    } else {
      EXPECT_EQ(after["moves"], 0);
      EXPECT_NE(after["deal"], Read("played.json")["deal"]);
    }
  }
}

}  // namespace
