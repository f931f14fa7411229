/*
 * Converts wall-clock readings to ticks and rolls the daily counters over by comparing the reading
 * with the stored opening midnight.
 */
#include "app/NewDayCheck.h"

#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "records/SaturatingCount.h"

namespace tessaly {

DateTime ToLocalDateTime(std::chrono::system_clock::time_point localNow) {
  // Ticks are 100 ns units, and this offset moves the count's start from 1970 to DateTime's own.
  static const std::int64_t kUnixEpochTicks = DateTime::FromParts(1970, 1, 1)->Ticks;
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
          localNow.time_since_epoch());
  return DateTime{kUnixEpochTicks + ticks.count(), DateTimeKind::Local};
}

bool ApplyNewDay(AppGameData& progress, AppStatisticsData& statistics, const DateTime& localNow) {
  // From a stored midnight on the 1st, 09:00 on the 2nd gives 1.375 and extends the streak; 00:00
  // on the 3rd gives 2 and resets it to 1.
  const double days = static_cast<double>(localNow.Ticks - progress.OpenGameDateTime.Ticks) /
                      static_cast<double>(DateTime::TicksPerDay);
  if (days < 1) return false;
  statistics.LaunchContinueCount =
      days >= 2 ? 1 : SaturatingAdd(statistics.LaunchContinueCount, 1);
  statistics.LaunchTotalCount = SaturatingAdd(statistics.LaunchTotalCount, 1);
  progress.TodayShowRateUs = false;
  progress.TodayShowDaily = true;
  // Storing midnight, not the opening time, makes the next change fall at midnight.
  progress.OpenGameDateTime = localNow.Date();
  progress.VideoAdPlay = 0;
  return true;
}

}  // namespace tessaly
