/*
 * Looks up month names, weekday names and date patterns in the "UI" group, falling back to the
 * English ones here when an entry is missing. Arguments go in a fixed order, and the pattern alone
 * decides how they are arranged.
 */
#include "language/LocalDates.h"

#include <array>

#include "language/LanguageService.h"

namespace tessaly {
namespace {
constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> kWeekDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

bool IsMonth(int month) { return month >= 1 && month <= 12; }

}  // namespace

std::string LocalDates::MonthName(int month) const {
  // A month out of range comes back as its number, 13 as "13", which keeps the index below inside
  // the table.
  if (!IsMonth(month)) return std::to_string(month);
  return texts_.GetStringFromFile("UI", "DailyChallenge.Month" + std::to_string(month),
                                  kMonths[size_t(month - 1)]);
}

std::string LocalDates::MonthTitle(int year, int month) const {
  // The year is {0} and the month {1}, so the fallback turns 2026 and 12 into "December 2026".
  return texts_.FormatFromFile("UI", "DailyChallenge.MonthTitle", "{1} {0}",
                               {std::to_string(year), MonthName(month)});
}

std::string LocalDates::Date(int year, int month, int day) const {
  // Uses its own keys, apart from MonthName's, because some languages inflect a month inside a
  // date.
  const std::string monthInDate =
      IsMonth(month)
          ? texts_.GetStringFromFile("UI", "DailyChallenge.DateMonth" + std::to_string(month),
                                     kMonths[size_t(month - 1)])
          : std::to_string(month);
  // Day, month, year in that order: the fallback gives "December 24, 2026".
  return texts_.FormatFromFile("UI", "DailyChallenge.Date", "{1} {0}, {2}",
                               {std::to_string(day), monthInDate, std::to_string(year)});
}

std::string LocalDates::WeekDay(int weekDay) const {
  if (weekDay < 0 || weekDay > 6) return {};
  return texts_.GetStringFromFile("UI", "DailyChallenge.WeekDay" + std::to_string(weekDay),
                                  kWeekDays[size_t(weekDay)]);
}

}  // namespace tessaly
