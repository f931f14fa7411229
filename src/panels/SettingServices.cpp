/*
 * Holds the one services record, created on the first call.
 */
#include "panels/SettingServices.h"

namespace tessaly {

SettingServices& SettingServices::Current() {
  static SettingServices services;
  return services;
}

}  // namespace tessaly
