#pragma once
// Start-up choices for either backend, filled from the command line.

#include <filesystem>
#include <optional>

#include "platform/Geometry.h"

namespace tessaly {

struct PlatformOptions {
  std::optional<std::filesystem::path> dataDir;      // --data-dir; else the XDG data folder
  std::optional<std::filesystem::path> resourceDir;  // else build/bin/../resources
  SizeI windowSize{450, 800};                        // window (or headless screen) in pixels
};

}  // namespace tessaly
