/*
 * Checks the clock that TimeHelper offers and its pruning of the daily statistics. The clock tests
 * add the component with a time URL, run frames until SyncComplete, then read Sync to tell network
 * time from the device fallback. One fixed offset goes to both the platform and the helper, and
 * expected values pass through the same LocalFromUnixSeconds conversion. Pruning is a static call
 * on plain statistics and needs neither scene nor server.
 */
#include "online/TimeHelper.h"

#include <gtest/gtest.h>

#include <chrono>

#include "OnlineTestBed.h"

namespace tessaly::testing {
namespace {

using namespace std::chrono;

std::int64_t UnixSeconds(Platform::TimePoint t) {
  return duration_cast<seconds>(t.time_since_epoch()).count();
}

// Five and a half hours east of UTC, so a time taken as UTC would show.
constexpr std::int64_t kOffset = 5 * 3600 + 1800;

// Kept outside the fixture so that a test can pass a bed of its own. The services hold references
// to that bed, which therefore has to outlive the helper.
TimeHelper* CreateTimeHelper(OnlineTestBed& bed, const std::string& timeUrl) {
  bed.platform->SetUtcOffset(seconds(kOffset));
  TimeHelper::Services services;
  services.web = &bed.platform->Web();
  services.timeUrl = timeUrl;
  services.realTime = [&bed] { return bed.platform->RealTimeSinceStart(); };
  // The device clock is kept in UTC and shifted here by 19800 seconds, so midnight UTC reads as
  // 05:30 local.
  services.deviceNow = [&bed] {
    return TimeHelper::LocalFromUnixSeconds(UnixSeconds(bed.platform->UtcNow()), kOffset);
  };
  services.localOffsetSeconds = [](std::int64_t) { return kOffset; };
  services.statistics = [&bed]() -> AppStatisticsData& { return bed.statistics; };
  return bed.node->AddComponent<TimeHelper>(services);
}

class TimeHelperTest : public ::testing::Test {
 protected:
  TimeHelper* Create(const std::string& timeUrl) { return CreateTimeHelper(bed, timeUrl); }
  OnlineTestBed bed;
};

TEST_F(TimeHelperTest, TheNetworkTimeIsTheTrustedInstantInLocalTime) {
  // The device clock is a year off; the server's is right.
  bed.platform->SetStartTime(system_clock::now() - hours(24 * 365));
  TimeHelper* time = Create(bed.StartServer() + "time");
  EXPECT_TRUE(bed.RunUntil([&] { return time->SyncComplete(); }));
  ASSERT_TRUE(time->Sync());
  // Taken from the real system clock, not the bed's shifted one. A helper left on the device clock
  // would miss by about 31.5 million seconds, far outside the tolerance of 5.
  const DateTime expected =
      TimeHelper::LocalFromUnixSeconds(UnixSeconds(system_clock::now()), kOffset);
  EXPECT_NEAR(static_cast<double>(time->Now().Ticks - expected.Ticks) / DateTime::TicksPerSecond, 0,
              5);
  // It moves on with real time, even with the game's time stopped.
  const DateTime before = time->Now();
  bed.scene->Time().timeScale = 0;
  bed.RunFrames(120);
  // 120 frames at a sixtieth of a second make the 2.0 seconds expected here; a clock fed by scaled
  // time would show 0.
  EXPECT_NEAR(static_cast<double>(time->Now().Ticks - before.Ticks) / DateTime::TicksPerSecond, 2.0,
              0.05);
}

TEST_F(TimeHelperTest, FailuresLeaveTheDeviceClock) {
  struct Case {
    std::vector<std::string> serverOptions;
    std::string path;
  } cases[] = {
      {{"--test-fail-first", "/time=1"}, "time"},  // an error answer
      {{}, "WinData2/data1/0"},                    // an answer that is not a number
      {{}, "nothing-here"},                        // not found
  };
  for (const Case& c : cases) {
    // Hides the fixture's bed, so the server, clock and statistics of one case do not reach the
    // next.
    OnlineTestBed bed;
    TimeHelper* time = CreateTimeHelper(bed, bed.StartServer(c.serverOptions) + c.path);
    EXPECT_TRUE(bed.RunUntil([&] { return time->SyncComplete(); })) << c.path;
    EXPECT_FALSE(time->Sync()) << c.path;
    const DateTime device =
        TimeHelper::LocalFromUnixSeconds(UnixSeconds(bed.platform->UtcNow()), kOffset);
    // Exact equality is possible because both sides read the bed's clock and no frame runs between
    // the two readings.
    EXPECT_EQ(time->Now(), device) << c.path;
  }
}

// The answer takes 12 seconds, but the helper reports completion at 10 with Sync still false. The
// request stays open, so the time can still change from device to network after SyncComplete.
TEST_F(TimeHelperTest, AnAnswerAfterTheTimeOutIsStillTaken) {
  TimeHelper* time = Create(bed.StartServer({"--test-latency", "/time=12"}) + "time");
  EXPECT_TRUE(bed.RunUntil([&] { return time->SyncComplete(); }, 20));
  EXPECT_NEAR(bed.Seconds(), 10.0, 0.05);
  EXPECT_FALSE(time->Sync());
  EXPECT_TRUE(bed.RunUntil([&] { return time->Sync(); }, 5));
  EXPECT_NEAR(bed.Seconds(), 12.0, 0.05);
}

// Month keys are the year and the unpadded month joined: March 2031 is 20313, December 2030 is
// 203012. On 15 March 2031 the days from 1 February stay and 31 January goes, while the month
// table keeps 20311 and even 203012 but drops 203011. The January case checks the same limits
// across the turn of the year.
TEST(TimeHelperPruneTest, KeepsThePreviousMonthOnAndThisYearsMonths) {
  struct Case {
    int year, month, day;
    std::vector<std::pair<int, int>> keptDays, goneDays;  // (month offset from Y, day)
    std::vector<std::string> keptMonths, goneMonths;
  } cases[] = {
      {2031,
       3,
       15,
       {{2, 1}, {3, 14}},
       {{1, 31}, {0, 5}},
       {"20313", "20311", "203012"},
       {"203011", "20291"}},
      {2031, 1, 10, {{0, 1}, {1, 9}}, {{-1, 30}}, {"20311", "203012"}, {"203011", "20301"}},
  };
  for (const Case& c : cases) {
    AppStatisticsData statistics = AppStatisticsData::CreateFresh();
    // Builds the key of a day, the ticks of its midnight. For 2031 the pair {0, 5} becomes 5
    // December 2030, and {-1, 30} becomes 30 November 2030.
    auto dayOf = [&](std::pair<int, int> md) {
      int month = md.first, year = c.year;
      // month 0 is December of the year before, -1 November.
      while (month <= 0) {
        month += 12;
        --year;
      }
      return DateTime::FromParts(year, month, md.second)->Ticks;
    };
    for (auto day : c.keptDays) statistics.DailyDayDictionary.Set(dayOf(day), 1);
    // Old days go into both day tables, so a prune that forgets one of them is noticed. The stored
    // values do not matter; just the keys are checked.
    for (auto day : c.goneDays) {
      statistics.DailyDayDictionary.Set(dayOf(day), 2);
      statistics.DailyDayGameModeDictionary.Set(dayOf(day), 4);
    }
    for (const auto& key : c.keptMonths) statistics.DailyMonthDailyInfoDic.Set(key, 3);
    for (const auto& key : c.goneMonths) statistics.DailyMonthDailyInfoDic.Set(key, 3);
    // Now is 9 o'clock while the keys stand for midnight, yet the first day of the previous month
    // must still be kept.
    TimeHelper::PruneDailyTables(statistics, *DateTime::FromParts(c.year, c.month, c.day, 9));
    for (auto day : c.keptDays) EXPECT_TRUE(statistics.DailyDayDictionary.Contains(dayOf(day)));
    for (auto day : c.goneDays) {
      EXPECT_FALSE(statistics.DailyDayDictionary.Contains(dayOf(day)))
          << day.first << "/" << day.second;
      EXPECT_FALSE(statistics.DailyDayGameModeDictionary.Contains(dayOf(day)));
    }
    for (const auto& key : c.keptMonths)
      EXPECT_TRUE(statistics.DailyMonthDailyInfoDic.Contains(key)) << key;
    for (const auto& key : c.goneMonths)
      EXPECT_FALSE(statistics.DailyMonthDailyInfoDic.Contains(key)) << key;
  }
}

TEST(TimeHelperPruneTest, ZeroSecondsIsTheStartOf1970) {
  EXPECT_EQ(TimeHelper::LocalFromUnixSeconds(0, 0),
            (DateTime{DateTime::FromParts(1970, 1, 1)->Ticks, DateTimeKind::Local}));
}

}  // namespace
}  // namespace tessaly::testing
