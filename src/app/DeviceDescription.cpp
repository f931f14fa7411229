/*
 * Describes the machine from uname, keeping "Unknown" for system and model when that call fails;
 * the version is a build-time macro that falls back to "0.0".
 */
#include "app/DeviceDescription.h"

#include <sys/utsname.h>

#ifndef TESSALY_VERSION
#define TESSALY_VERSION "0.0"
#endif

namespace tessaly {

DeviceDescription DeviceDescription::OfThisMachine() {
  DeviceDescription device{"Unknown", "Desktop", "Unknown"};
  utsname name{};
  if (uname(&name) == 0) {
    device.operatingSystem = std::string(name.sysname) + " " + name.release;
    device.deviceModel = name.machine;
  }
  return device;
}

std::string DeviceDescription::AppVersion() { return TESSALY_VERSION; }

}  // namespace tessaly
