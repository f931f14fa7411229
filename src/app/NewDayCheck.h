#pragma once
// The calendar-day bookkeeping done when the game opens or comes back: the opening streak and
// total of the statistics, and the per-day flags of the progress record.

#include <chrono>

#include "records/DateTime.h"

namespace tessaly {

class AppGameData;
class AppStatisticsData;

// The platform's local wall-clock reading as a local date-time.
DateTime ToLocalDateTime(std::chrono::system_clock::time_point localNow);

// Applies a new day when at least one day has passed since the progress record's opening
// midnight: streak (kept after yesterday, else back to 1), total, per-day flags, the new
// opening midnight. Saves nothing. False, changing nothing, on the same day or when the clock
// went back.
bool ApplyNewDay(AppGameData& progress, AppStatisticsData& statistics, const DateTime& localNow);

}  // namespace tessaly
