#pragma once
// Local wall-clock time as the game counts it: a UTC instant shifted by the local zone's
// offset at that instant, so day boundaries fall at local midnight.

#include <chrono>

namespace tessaly {

// The local zone's offset from UTC at the given instant (daylight saving included).
std::chrono::seconds LocalUtcOffset(std::chrono::system_clock::time_point utc);

// utc + LocalUtcOffset(utc).
std::chrono::system_clock::time_point ShiftToLocal(std::chrono::system_clock::time_point utc);

}  // namespace tessaly
