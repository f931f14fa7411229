/*
 * Writes daily wins into the statistics: the day's entry, the month's count and the total of daily
 * games. FirstWinOfDay has to be asked before RecordDayWon, which makes the day's entry nonzero.
 */
#include "daily/DailyWinRecords.h"

#include "daily/DailyDealStart.h"
#include "online/WorldmapManager.h"
#include "records/AppStatisticsData.h"
#include "records/SaturatingCount.h"

namespace tessaly {

bool DailyWinRecords::FirstWinOfDay(AppStatisticsData& statistics, const DateTime& dailyDay) {
  const std::int32_t* entry = statistics.DailyDayDictionary.Find(dailyDay.DateTicks());
  return !entry || *entry == 0;
}

void DailyWinRecords::RecordDayWon(AppStatisticsData& statistics, const DateTime& dailyDay,
                                   const std::optional<DateTime>& networkToday) {
  if (!networkToday) return;
  // 1 marks a day won on its own date by network time, 2 a day won on another date.
  statistics.GetDailyDayDictionary(dailyDay) =
      networkToday->DateTicks() == dailyDay.DateTicks() ? 1 : 2;
  // Each call adds one, even for a day already won, so the caller has to guard against repeats.
  std::int32_t& month = statistics.GetDailyMonthDailyInfoDic(dailyDay);
  month = SaturatingAdd(month, 1);
}

bool DailyWinRecords::RecordWinDate(AppStatisticsData& statistics, const DateTime& dailyDay,
                                    WorldmapManager* worldmap) {
  if (!statistics.RecordNewDailyWinDate(DailyDealStart::DateText(dailyDay))) return false;
  statistics.DailyGameCount = SaturatingAdd(statistics.DailyGameCount, 1);
  if (worldmap) worldmap->UpdateTaskProcess(TaskType::DailyGame);
  return true;
}

}  // namespace tessaly
