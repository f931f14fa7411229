/*
 * Starts daily games through DailyDealStart with a content server and a preference store, and
 * checks whether a deal is fetched, reused, replaced or refused. DailyRun adds the component to a
 * test bed's node and records its calls to the table, the home screen and the alerts. A start
 * finishes later, so tests run the bed until loading ends before they read the results. Kept deals
 * live in the bed's preferences, which lets a second bed on the same folder stand for a restart.
 */
#include "daily/DailyDealStart.h"

#include <gtest/gtest.h>

#include <fstream>

#include "online/OnlineTestBed.h"
#include "records/AppGameData.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace tessaly::testing {
namespace {
namespace fs = std::filesystem;

// One run of the game's daily start on a bed, with the table's side recorded.
struct DailyRun {
  // The callbacks capture this object, so a DailyRun must stay where it was built while the
  // component can call them.
  explicit DailyRun(OnlineTestBed& bed, const std::string& baseUrl, int mode) : bed(bed) {
    DailyDealStart::Services services;
    services.server = {&bed.platform->Web(), baseUrl, [] { return std::int64_t{1}; }};
    services.serverCounts = {3, 3, 3};
    services.playMode = [mode] { return mode; };
    // Answering with the highest index makes the choice of deal repeatable: a bound of 3 gives 2,
    // the file name the tests compare with.
    services.random = [this](int upper) {
      uppers.push_back(upper);
      return upper - 1;
    };
    services.store = [&bed]() -> PreferenceStore& { return bed.platform->Preferences(); };
    services.progress = [this]() -> AppGameData& { return progress; };
    services.statistics = [&bed]() -> AppStatisticsData& { return bed.statistics; };
    services.clearTable = [this] { ++cleared; };
    services.showLoading = [this](bool on) { loading = on; };
    services.playDeal = [this](const std::vector<CardReStart>& deal, int) {
      played.push_back(deal);
    };
    services.showHome = [this] { ++homeShown; };
    services.showAlert = [this](const std::string& name) { alerts.push_back(name); };
    daily = bed.node->AddComponent<DailyDealStart>(services);
  }
  void Start(const std::string& date) {
    daily->StartNewDailyGame(date);
    // The bed has to be run for the request to make progress. A timeout is reported here but does
    // not stop the test.
    EXPECT_TRUE(bed.RunUntil([&] { return !daily->Loading(); }));
  }

  OnlineTestBed& bed;
  DailyDealStart* daily = nullptr;
  AppGameData progress = AppGameData::CreateFresh();
  std::vector<int> uppers;
  std::vector<std::vector<CardReStart>> played;
  std::vector<std::string> alerts;
  int cleared = 0;
  int homeShown = 0;
  bool loading = false;
};

TEST(DailyDealStartTest, ADayIsFetchedOnceAndReplayedAfterARestart) {
  // Declared ahead of both beds, so the folder is removed after them and the preferences survive
  // from the first to the second.
  const TempFolder scratch;
  const fs::path folder = scratch.Path();
  std::vector<CardReStart> first;
  {
    OnlineTestBed bed(folder);
    DailyRun run(bed, bed.StartServer(), 2);
    run.Start("20210303");
    EXPECT_EQ(run.daily->RequestsSent(), 1);
    ASSERT_EQ(run.played.size(), 1u);
    first = run.played[0];
    EXPECT_EQ(first.size(), 104u);
    EXPECT_EQ(run.progress.Status, GameStatus::LevelClear);
    // The key is the date followed by the mode, here 20210303 and 2, and the value is the server's
    // file text unchanged.
    EXPECT_EQ(bed.platform->Preferences().GetString("SpiderDaily/202103032"),
              ReadText(ContentTree() / "WinData2" / "data2" / "2"));
  }
  OnlineTestBed restarted(folder);
  DailyRun again(restarted, "http://127.0.0.1:9/", 2);  // no server: the kept deal serves
  again.Start("20210303");
  // No request was sent, so the deal can only have come from the store.
  EXPECT_EQ(again.daily->RequestsSent(), 0);
  ASSERT_EQ(again.played.size(), 1u);
  EXPECT_EQ(again.played[0], first);
  // The same day in another mode is a new deal, from suit index 3 for four suits.
  restarted.StartServer();
  DailyRun fourSuits(restarted, restarted.server->BaseUrl(), 4);
  fourSuits.Start("20210303");
  EXPECT_EQ(fourSuits.daily->RequestsSent(), 1);
  // The key ends in the mode, 4, while the folder ends in the suit index, 3; the two numbers must
  // not be swapped.
  EXPECT_EQ(restarted.platform->Preferences().GetString("SpiderDaily/202103034"),
            ReadText(ContentTree() / "WinData2" / "data3" / "2"));
}

TEST(DailyDealStartTest, AFailedOrBrokenDownloadKeepsNothingAndShowsTheAlert) {
  OnlineTestBed bed;
  // The test spoils a file, so it works on its own copy of the content tree.
  const fs::path tree = bed.folder / "tree";
  fs::copy(ContentTree(), tree, fs::copy_options::recursive);
  // This is the file that mode 1 picks with index 2. Its text breaks off after a few cards.
  std::ofstream(tree / "WinData2" / "data1" / "2", std::ios::trunc) << "1|Spade_2|Spade";
  bed.server = std::make_unique<ContentServerProcess>(TESSALY_CONTENT_BINARY, tree.string());
  // The first address has no server behind it, the second delivers the broken file; both must end
  // in the same way.
  for (const std::string& url : {std::string("http://127.0.0.1:9/"), bed.server->BaseUrl()}) {
    DailyRun run(bed, url, 1);
    run.Start("20240105");
    EXPECT_TRUE(run.played.empty()) << url;
    EXPECT_EQ(run.homeShown, 1) << url;
    EXPECT_EQ(run.alerts, std::vector<std::string>{"DailyDataErrorAlert"}) << url;
    EXPECT_FALSE(run.loading) << url;
    // A key left behind would make the next start find the bad deal before asking the server.
    EXPECT_FALSE(bed.platform->Preferences().HasKey("SpiderDaily/202401051")) << url;
  }
}

TEST(DailyDealStartTest, AnUnreadableKeptDealIsReplacedByARealOne) {
  OnlineTestBed bed;
  // Stored under the key this start will look up, so the text is read and rejected before the
  // request goes out.
  bed.platform->Preferences().SetString("SpiderDaily/202402291", "13|Spade_bad");
  DailyRun run(bed, bed.StartServer(), 1);
  run.Start("20240229");
  EXPECT_EQ(run.daily->RequestsSent(), 1);
  ASSERT_EQ(run.played.size(), 1u);
  EXPECT_EQ(run.played[0].size(), 104u);
  EXPECT_EQ(bed.platform->Preferences().GetString("SpiderDaily/202402291"),
            ReadText(ContentTree() / "WinData2" / "data1" / "2"));
}

TEST(DailyDealStartTest, TheCalendarStartMarksADailyGame) {
  OnlineTestBed bed;
  DailyRun run(bed, bed.StartServer(), 1);
  // Set first so that the check below shows the start turning it off.
  bed.statistics.ShowGuide = true;
  run.daily->StartNewGame(*DateTime::FromParts(2025, 11, 5, 14, 30));
  // Checked before the bed runs, so loading must be shown within the call itself.
  EXPECT_TRUE(run.loading);
  EXPECT_TRUE(bed.RunUntil([&] { return !run.daily->Loading(); }));
  EXPECT_TRUE(run.progress.IsDailyGame);
  // The start was given 14:30, but only the date is kept.
  EXPECT_EQ(run.progress.DailyDay, *DateTime::FromParts(2025, 11, 5));
  EXPECT_FALSE(bed.statistics.ShowGuide);
  EXPECT_EQ(run.uppers.front(), 3);
  EXPECT_EQ(
      DailyDealStart::StoreKey(DailyDealStart::DateText(*DateTime::FromParts(2025, 11, 5)), 4),
      "SpiderDaily/202511054");
}

}  // namespace
}  // namespace tessaly::testing
