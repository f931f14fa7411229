/*
 * Splits seconds into clock fields by taking out whole hours, then whole minutes, and cutting the
 * fraction; negative times count as zero, and 3725.9 with hours shown gives "01:02:05".
 */
#include "game/engine/PlayTimeText.h"

#include <cstdio>

namespace tessaly {

std::string CalculatePlayTime(float totalTime, bool showHour) {
  double t = totalTime < 0 ? 0 : totalTime;
  long long h = t >= 3600 ? static_cast<long long>(t / 3600) : 0;
  t -= 3600.0 * static_cast<double>(h);
  long long m = t >= 60 ? static_cast<long long>(t / 60) : 0;
  t -= 60.0 * static_cast<double>(m);
  long long s = static_cast<long long>(t);
  char text[64];
  if (showHour || h > 0) {
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", h, m, s);
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld", m, s);
  }
  return text;
}

}  // namespace tessaly
