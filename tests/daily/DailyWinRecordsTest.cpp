#include "daily/DailyWinRecords.h"

#include <gtest/gtest.h>

#include "records/AppStatisticsData.h"

namespace tessaly {
namespace {

TEST(DailyWinRecordsTest, CrownsAndCountsFollowTheDayAndTheNetworkTime) {
  const DateTime march3 = *DateTime::FromParts(2021, 3, 3);
  const DateTime march9 = *DateTime::FromParts(2021, 3, 9, 18);
  struct Case {
    std::optional<DateTime> today;
    int crown;  // -1: no entry written
    int month;
  } cases[] = {{march3, 1, 1}, {march9, 2, 1}, {std::nullopt, -1, 0}};
  for (const Case& c : cases) {
    AppStatisticsData statistics = AppStatisticsData::CreateFresh();
    EXPECT_TRUE(DailyWinRecords::FirstWinOfDay(statistics, march3));
    DailyWinRecords::RecordDayWon(statistics, march3, c.today);
    const std::int32_t* crown = statistics.DailyDayDictionary.Find(march3.DateTicks());
    EXPECT_EQ(crown ? *crown : -1, c.crown);
    const std::int32_t* month = statistics.DailyMonthDailyInfoDic.Find("20213");
    EXPECT_EQ(month ? *month : 0, c.month);
    EXPECT_EQ(DailyWinRecords::FirstWinOfDay(statistics, march3), c.crown < 1);
    // The end of the sequence counts the date once, network time or not.
    EXPECT_TRUE(DailyWinRecords::RecordWinDate(statistics, march3, nullptr));
    EXPECT_FALSE(DailyWinRecords::RecordWinDate(statistics, march3, nullptr));
    EXPECT_EQ(statistics.DailyGameCount, 1);
    EXPECT_EQ(statistics.DailyWinDateList, std::vector<std::string>{"20210303"});
  }
}

}  // namespace
}  // namespace tessaly
