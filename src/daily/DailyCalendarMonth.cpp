/*
 * Turns the month shown, today's date and the table of won days into a month ready to draw. Build
 * uses the date helpers first, then walks the days once, giving each its grid place, state and
 * crown while it counts the wins. DefaultSelection and Cell only read the cells Build filled, so
 * they are meant for a month that Build returned.
 */
#include "daily/DailyCalendarMonth.h"

#include <algorithm>

#include "records/AppStatisticsData.h"

namespace tessaly {

int DailyCalendarMonth::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month must be 1 to 12, since it indexes the table directly. 1900 fails the century test
  // and gives February 28 days; 2000 passes by the 400 rule and gives 29.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

int DailyCalendarMonth::Weekday(int year, int month, int day) {
  const auto date = DateTime::FromParts(year, month, day);
  if (!date) return 0;
  // 0001-01-01 was a Monday.
  return static_cast<int>((date->Ticks / DateTime::TicksPerDay + 1) % 7);
}

DateTime DailyCalendarMonth::PreviousMonth(const DateTime& date) {
  // January steps back a year: 2024-01-15 gives 2023-12-01.
  const int year = date.Month() == 1 ? date.Year() - 1 : date.Year();
  const int month = date.Month() == 1 ? 12 : date.Month() - 1;
  return DateTime::FromParts(year, month, 1, 0, 0, 0, date.Kind).value_or(date.Date());
}

bool DailyCalendarMonth::SameMonth(const DateTime& a, const DateTime& b) {
  return a.Year() == b.Year() && a.Month() == b.Month();
}

DailyCalendarMonth DailyCalendarMonth::Build(const DateTime& shown, const DateTime& today,
                                             AppStatisticsData& statistics,
                                             std::int64_t awardedDay) {
  DailyCalendarMonth month;
  month.year = shown.Year();
  month.month = shown.Month();
  month.days = DaysInMonth(month.year, month.month);
  month.currentMonth = SameMonth(shown, today);
  month.lastPlayableDay = month.currentMonth ? today.Day() : month.days;
  // Slots count grid places from the first row's Sunday. A 1st on a Saturday takes slot 6 (column
  // 6, row 0), and the 2nd takes slot 7 (column 0, row 1).
  int slot = Weekday(month.year, month.month, 1);
  for (int day = 1; day <= month.days; ++day, ++slot) {
    CalendarCell cell{day, slot % 7, slot / 7, CalendarCellState::Future, 0};
    if (day <= month.lastPlayableDay) {
      const auto date = DateTime::FromParts(month.year, month.month, day, 0, 0, 0, shown.Kind);
      const std::int64_t ticks = date ? date->Ticks : 0;
      const int value = ticks == awardedDay ? 0 : statistics.GetDailyDayDictionary(ticks);
      cell.crown = value;
      cell.state = value != 0 ? CalendarCellState::Completed : CalendarCellState::Playable;
      if (value != 0) ++month.completed;
    }
    month.cells.push_back(cell);
  }
  return month;
}

int DailyCalendarMonth::DefaultSelection() const {
  for (int day = lastPlayableDay; day >= 1; --day) {
    // Cell is not null here: Build makes a cell for each day of the month, and lastPlayableDay
    // does not go past them.
    if (Cell(day)->state == CalendarCellState::Playable) return day;
  }
  return lastPlayableDay;
}

std::vector<CupTip> DailyCalendarMonth::CupTips(int completedDays) const {
  std::vector<CupTip> tips;
  for (int threshold : {10, 20, days}) {
    tips.push_back({threshold, std::max(0, threshold - completedDays)});
  }
  return tips;
}

const CalendarCell* DailyCalendarMonth::Cell(int day) const {
  if (day < 1 || day > static_cast<int>(cells.size())) return nullptr;
  return &cells[static_cast<std::size_t>(day - 1)];
}

}  // namespace tessaly
