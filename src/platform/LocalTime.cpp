#include "platform/LocalTime.h"

#include <ctime>

namespace tessaly {

std::chrono::seconds LocalUtcOffset(std::chrono::system_clock::time_point utc) {
  // Re-read the zone each time: the player may travel or change it while the game runs, and
  // the day must still turn at their local midnight.
  tzset();
  std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

std::chrono::system_clock::time_point ShiftToLocal(std::chrono::system_clock::time_point utc) {
  return utc + LocalUtcOffset(utc);
}

}  // namespace tessaly
