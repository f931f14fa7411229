#pragma once
// What the support mail says about the machine the game runs on: operating system text,
// device type and model, and the game's version.

#include <string>

namespace tessaly {

struct DeviceDescription {
  std::string operatingSystem;  // "Linux 6.1.0-18-amd64"
  std::string deviceType;       // "Desktop"
  std::string deviceModel;      // "x86_64"

  // This machine, as the operating system names it; "Unknown" parts when it will not say.
  static DeviceDescription OfThisMachine();
  // The game's version, such as "0.1".
  static std::string AppVersion();
};

}  // namespace tessaly
