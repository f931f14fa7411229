#pragma once
// Arithmetic for stored counters, scores and move counts: a result past the 32-bit range stops
// at its limit instead of wrapping, so a large stored value never turns negative.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tessaly {

constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int64_t delta) {
  using Limits = std::numeric_limits<std::int32_t>;
  const std::int64_t room_up = std::int64_t{Limits::max()} - value;
  const std::int64_t room_down = std::int64_t{Limits::min()} - value;
  return static_cast<std::int32_t>(value + std::clamp(delta, room_down, room_up));
}

// The sum of a list of counters, stopping at the limits.
template <class Range>
constexpr std::int32_t SaturatingSum(const Range& values) {
  std::int32_t sum = 0;
  for (std::int32_t value : values) sum = SaturatingAdd(sum, value);
  return sum;
}

}  // namespace tessaly
