#pragma once
// The clock text of the table: hours, minutes and seconds with at least two digits each.

#include <string>

namespace tessaly {

// "hh:mm:ss" when showHour or the time reaches an hour, else "mm:ss"; fractions are cut.
std::string CalculatePlayTime(float totalTime, bool showHour);

}  // namespace tessaly
