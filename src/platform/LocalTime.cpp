#include "platform/LocalTime.h"

#include <ctime>

namespace tessaly {

std::chrono::seconds LocalUtcOffset(std::chrono::system_clock::time_point utc) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

std::chrono::system_clock::time_point ShiftToLocal(std::chrono::system_clock::time_point utc) {
  return utc + LocalUtcOffset(utc);
}

}  // namespace tessaly
