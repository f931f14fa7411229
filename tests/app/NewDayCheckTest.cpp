/*
 * Checks what opening the app on a given local date does to the daily records. On a later date
 * ApplyNewDay resets the daily fields, counts the launch, and lengthens the streak or starts it
 * again at 1; on the same or an earlier date it changes nothing. The clock readings go through
 * ToLocalDateTime first.
 */
#include "app/NewDayCheck.h"

#include <gtest/gtest.h>

#include <limits>

#include "AppTestPlatform.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"

namespace tessaly {
namespace {

using testing::AppTestPlatform;

DateTime Local(int year, unsigned month, unsigned day, int hour, int minute) {
  return ToLocalDateTime(AppTestPlatform::Local(year, month, day, hour, minute));
}

TEST(NewDayCheckTest, LocalClockReadingBecomesALocalDateTime) {
  const DateTime now = Local(2024, 3, 9, 23, 59);
  EXPECT_EQ(now, *DateTime::FromParts(2024, 3, 9, 23, 59, 0, DateTimeKind::Local));
}

TEST(NewDayCheckTest, OpeningsAcrossDays) {
  struct Case {
    const char* name;
    std::optional<DateTime> lastOpening;  // nothing: a fresh record (year 1)
    DateTime now;
    bool newDay;
    int streakAfter;  // streak before is 4
  };
  // Dates decide, not hours: 23:59 and 00:01 fall on two days and lift the streak from 4 to 5,
  // while a skipped day sets it to 1. The last opening is given as midnight because that is how it
  // is stored.
  const Case cases[] = {
      {"first launch", std::nullopt, Local(2024, 3, 9, 10, 0), true, 1},
      {"23:59 then 00:01", Local(2024, 3, 9, 0, 0), Local(2024, 3, 10, 0, 1), true, 5},
      {"late next day", Local(2024, 3, 9, 0, 0), Local(2024, 3, 10, 23, 59), true, 5},
      {"a day skipped", Local(2024, 3, 9, 0, 0), Local(2024, 3, 11, 0, 0), true, 1},
      {"same day", Local(2024, 3, 9, 0, 0), Local(2024, 3, 9, 23, 59), false, 4},
      {"clock moved back", Local(2024, 3, 9, 0, 0), Local(2024, 3, 8, 12, 0), false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppGameData progress;
    AppStatisticsData statistics;
    progress.OpenGameDateTime = c.lastOpening.value_or(DateTime{});
    // These start as the opposite of what a new day sets, so a reset that did not happen shows up.
    progress.TodayShowRateUs = true;
    progress.TodayShowDaily = false;
    progress.VideoAdPlay = 3;
    statistics.LaunchContinueCount = 4;
    statistics.LaunchTotalCount = 9;
    const AppGameData before = progress;

    EXPECT_EQ(ApplyNewDay(progress, statistics, c.now), c.newDay);
    EXPECT_EQ(statistics.LaunchContinueCount, c.streakAfter);
    if (c.newDay) {
      EXPECT_EQ(statistics.LaunchTotalCount, 10);
      EXPECT_FALSE(progress.TodayShowRateUs);
      EXPECT_TRUE(progress.TodayShowDaily);
      EXPECT_EQ(progress.VideoAdPlay, 0);
      // Only the date is kept, with its time at midnight, and it stays marked as local.
      EXPECT_EQ(progress.OpenGameDateTime, c.now.Date());
      EXPECT_EQ(progress.OpenGameDateTime.Kind, DateTimeKind::Local);
    } else {
      EXPECT_EQ(statistics.LaunchTotalCount, 9);
      EXPECT_EQ(progress, before);
    }
  }
}

TEST(NewDayCheckTest, DayCountsStopAtTheLimit) {
  // The next day would add one to both counts; at the largest 32-bit value they stay put instead
  // of overflowing.
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  AppGameData progress;
  AppStatisticsData statistics;
  progress.OpenGameDateTime = *DateTime::FromParts(2024, 3, 9);
  statistics.LaunchContinueCount = most;
  statistics.LaunchTotalCount = most;
  ASSERT_TRUE(ApplyNewDay(progress, statistics, *DateTime::FromParts(2024, 3, 10)));
  EXPECT_EQ(statistics.LaunchContinueCount, most);
  EXPECT_EQ(statistics.LaunchTotalCount, most);
}

}  // namespace
}  // namespace tessaly
