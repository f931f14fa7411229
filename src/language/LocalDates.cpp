#include "language/LocalDates.h"

#include <array>

#include "language/LanguageService.h"
#include "language/TextFormat.h"

namespace tessaly {
namespace {
constexpr std::array<const char*, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kWeekDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

bool IsMonth(int month) { return month >= 1 && month <= 12; }

// The language's pattern filled in; the English pattern when the key is missing or its
// placeholders are broken.
std::string Fill(const LanguageService& texts, const char* key, const char* english,
                 const std::vector<std::string>& args) {
  if (auto filled = FormatText(texts.GetStringFromFile("UI", key, english), args)) return *filled;
  return FormatText(english, args).value_or(english);
}
}  // namespace

std::string LocalDates::MonthName(int month) const {
  if (!IsMonth(month)) return std::to_string(month);
  return texts_.GetStringFromFile("UI", "DailyChallenge.Month" + std::to_string(month), kMonths[size_t(month - 1)]);
}

std::string LocalDates::MonthTitle(int year, int month) const {
  return Fill(texts_, "DailyChallenge.MonthTitle", "{1} {0}", {std::to_string(year), MonthName(month)});
}

std::string LocalDates::Date(int year, int month, int day) const {
  const std::string monthInDate =
      IsMonth(month) ? texts_.GetStringFromFile("UI", "DailyChallenge.DateMonth" + std::to_string(month),
                                                kMonths[size_t(month - 1)])
                     : std::to_string(month);
  return Fill(texts_, "DailyChallenge.Date", "{1} {0}, {2}", {std::to_string(day), monthInDate, std::to_string(year)});
}

std::string LocalDates::WeekDay(int weekDay) const {
  if (weekDay < 0 || weekDay > 6) return {};
  return texts_.GetStringFromFile("UI", "DailyChallenge.WeekDay" + std::to_string(weekDay), kWeekDays[size_t(weekDay)]);
}

}  // namespace tessaly
