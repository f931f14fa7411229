/*
 * Records won daily deals into AppStatisticsData and checks what is left there: RecordDayWon
 * writes the day's crown and the month's count, RecordWinDate lists the date and raises the total,
 * and a WorldmapManager passed to it turns new dates into task progress. The order of calls inside
 * a case matters, because FirstWinOfDay is asked before and after the crown is written to the same
 * statistics.
 */
#include "daily/DailyWinRecords.h"

#include <gtest/gtest.h>

#include <limits>

#include "online/OnlineTestBed.h"
#include "online/WorldmapManager.h"
#include "records/AppStatisticsData.h"

namespace tessaly {
namespace {

TEST(DailyWinRecordsTest, CrownsAndCountsFollowTheDayAndTheNetworkTime) {
  const DateTime march3 = *DateTime::FromParts(2021, 3, 3);
  const DateTime march9 = *DateTime::FromParts(2021, 3, 9, 18);
  // The won deal is that of March 3 in all three cases. Won on the day itself it gets crown 1, six
  // days later crown 2, and with no time known neither crown nor month count is written.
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
    // The month key is the year and the unpadded month, 2021 and 3, unlike the padded 20210303 in
    // the date list.
    const std::int32_t* month = statistics.DailyMonthDailyInfoDic.Find("20213");
    EXPECT_EQ(month ? *month : 0, c.month);
    // Without a crown entry the day still passes as a first win (-1 < 1); a crown of 1 or 2 ends
    // that.
    EXPECT_EQ(DailyWinRecords::FirstWinOfDay(statistics, march3), c.crown < 1);
    // The end of the sequence counts the date once, network time or not.
    EXPECT_TRUE(DailyWinRecords::RecordWinDate(statistics, march3, nullptr));
    EXPECT_FALSE(DailyWinRecords::RecordWinDate(statistics, march3, nullptr));
    EXPECT_EQ(statistics.DailyGameCount, 1);
    EXPECT_EQ(statistics.DailyWinDateList, std::vector<std::string>{"20210303"});
  }
}

TEST(DailyWinRecordsTest, DailyCountsStopAtTheLimit) {
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  const DateTime march3 = *DateTime::FromParts(2021, 3, 3);
  AppStatisticsData statistics = AppStatisticsData::CreateFresh();
  statistics.DailyGameCount = most;
  statistics.GetDailyMonthDailyInfoDic(march3) = most;
  DailyWinRecords::RecordDayWon(statistics, march3, march3);
  // The date is new, so the call returns true even though the total is already at its limit.
  EXPECT_TRUE(DailyWinRecords::RecordWinDate(statistics, march3, nullptr));
  EXPECT_EQ(statistics.DailyGameCount, most);
  EXPECT_EQ(statistics.GetDailyMonthDailyInfoDic(march3), most);
}

}  // namespace
}  // namespace tessaly

namespace tessaly::testing {
namespace {

TEST(DailyWinTasksTest, NewDailyWinsCompleteTheCurrentTask) {
  OnlineTestBed bed;
  std::vector<int> completed;
  WorldmapManager::Services services;
  services.statistics = [&bed]() -> AppStatisticsData& { return bed.statistics; };
  // Static, so that the captureless lambda can name it and the reference it returns does not
  // dangle.
  static const std::optional<ServerConfigData> none;
  services.config = []() -> const std::optional<ServerConfigData>& { return none; };
  services.now = [] { return *DateTime::FromParts(2030, 6, 2); };
  services.showTaskCompletion = [&](int task) { completed.push_back(task); };
  auto* worldmap = bed.node->AddComponent<WorldmapManager>(services);
  const DateTime days[] = {*DateTime::FromParts(2030, 6, 1), *DateTime::FromParts(2030, 5, 28),
                           *DateTime::FromParts(2030, 5, 28), *DateTime::FromParts(2030, 5, 20)};
  std::vector<std::size_t> completedAfter;
  for (const DateTime& day : days) {
    DailyWinRecords::RecordWinDate(bed.statistics, day, worldmap);
    completedAfter.push_back(completed.size());
  }
  // The second distinct win completes the first task; a day won again counts nothing.
  EXPECT_EQ(completedAfter, (std::vector<std::size_t>{0, 1, 1, 1}));
  EXPECT_EQ(bed.statistics.DailyGameCount, 3);
  EXPECT_EQ(bed.statistics.TaskCurrentIndex, 1);
  // Completing a task does not reset the progress: it holds the three distinct dates while the
  // index is already 1.
  EXPECT_EQ(bed.statistics.TaskProcessCurrent, 3);
  // The completion panel closing asks again: five wins are not reached yet.
  EXPECT_FALSE(worldmap->UpdateTaskProcess(TaskType::DailyGame));
}

}  // namespace
}  // namespace tessaly::testing
