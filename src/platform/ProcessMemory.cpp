/*
 * Scans the kernel's status text line by line for the current and the peak resident size, and
 * gives a result only when both were found.
 */
#include "platform/ProcessMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace tessaly {

std::optional<ProcessMemory> ProcessMemory::Read() {
  std::ifstream status("/proc/self/status");
  if (!status) return std::nullopt;
  ProcessMemory memory;
  bool resident = false;
  bool peak = false;
  std::string line;
  while (std::getline(status, line)) {
    std::istringstream words(line);
    std::string key;
    std::size_t kilobytes = 0;
    // Lines whose second word is not a number are skipped.
    if (!(words >> key >> kilobytes)) continue;
    if (key == "VmRSS:") {
      // The kernel counts in units of 1024 bytes, so "VmRSS: 2048 kB" becomes 2097152.
      memory.residentBytes = kilobytes * 1024;
      resident = true;
    } else if (key == "VmHWM:") {
      memory.peakResidentBytes = kilobytes * 1024;
      peak = true;
    }
  }
  if (!resident || !peak) return std::nullopt;
  return memory;
}

}  // namespace tessaly
