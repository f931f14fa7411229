#pragma once
// The process's own resident memory, now and at its peak, as the system counts it.

#include <cstddef>
#include <optional>

namespace tessaly {

struct ProcessMemory {
  std::size_t residentBytes = 0;
  std::size_t peakResidentBytes = 0;

  // Read from /proc/self/status; nullopt where the system does not offer it.
  static std::optional<ProcessMemory> Read();
};

}  // namespace tessaly
