#pragma once
// Month names and dates as the language in force writes them: "December 2026",
// "2026年12月", "24 grudnia 2026". The calendar's title, its column heads and the dates of
// the statistics take their texts from here.

#include <string>

namespace tessaly {

class LanguageService;

class LocalDates {
 public:
  explicit LocalDates(const LanguageService& texts) : texts_(texts) {}

  // The month's name on its own (1 to 12), as a calendar page or a cup tile shows it.
  std::string MonthName(int month) const;
  // A calendar page's title: the month and the year.
  std::string MonthTitle(int year, int month) const;
  // A whole date, with the month as it is written inside a date.
  std::string Date(int year, int month, int day) const;
  // The short name of a weekday, 0 Sunday to 6 Saturday.
  std::string WeekDay(int weekDay) const;

 private:
  const LanguageService& texts_;
};

}  // namespace tessaly
