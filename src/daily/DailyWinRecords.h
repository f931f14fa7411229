#pragma once
// What a won daily challenge writes into the statistics: at the start of the crown sequence
// the day's crown (1 won on its own day, 2 on a later day) and the month's count, only while
// the network time is known; at its end the won date and, for a date not won before, the
// daily count and the daily-game task.

#include <optional>

#include "records/DateTime.h"

namespace tessaly {

class AppStatisticsData;
class WorldmapManager;

class DailyWinRecords {
 public:
  // The day has no crown yet (entry absent or 0), so the crown sequence runs.
  static bool FirstWinOfDay(AppStatisticsData& statistics, const DateTime& dailyDay);
  // networkToday: the network-aware date, or nothing when the network time is unknown.
  static void RecordDayWon(AppStatisticsData& statistics, const DateTime& dailyDay,
                           const std::optional<DateTime>& networkToday);
  // True when the date was new; worldmap may be null.
  static bool RecordWinDate(AppStatisticsData& statistics, const DateTime& dailyDay,
                            WorldmapManager* worldmap);
};

}  // namespace tessaly
