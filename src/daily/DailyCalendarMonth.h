#pragma once
// One month of the daily challenge calendar as the panel draws it: a cell per day placed in
// its weekday column (Sunday first) and row, each playable, completed (with its crown) or in
// the future, the month's completed count and the day selected on opening. Only the current
// month and the one before it are shown; in the current month the days up to today are
// playable, in the previous month every day is.

#include <cstdint>
#include <optional>
#include <vector>

#include "records/DateTime.h"

namespace tessaly {

class AppStatisticsData;

enum class CalendarCellState { Playable, Completed, Future };

struct CalendarCell {
  int day = 0;
  int column = 0;  // 0 Sunday .. 6 Saturday
  int row = 0;
  CalendarCellState state = CalendarCellState::Future;
  int crown = 0;  // the day table value: 1 won on its own date, 2 later, 0 none
};

struct CupTip {
  int threshold = 0;
  int missing = 0;  // days still to win; 0 when the cup is reached
};

class DailyCalendarMonth {
 public:
  // The month of `shown` seen on `today`. `awardedDay` (a date's ticks, 0 for none) is drawn
  // as not completed and left out of the count: its crown is still on its way.
  static DailyCalendarMonth Build(const DateTime& shown, const DateTime& today,
                                  AppStatisticsData& statistics, std::int64_t awardedDay = 0);

  static int DaysInMonth(int year, int month);
  // 0 Sunday .. 6 Saturday.
  static int Weekday(int year, int month, int day);
  // The first day of the month before the month of `date`.
  static DateTime PreviousMonth(const DateTime& date);
  static bool SameMonth(const DateTime& a, const DateTime& b);

  // The latest playable day not completed; when every one is, today (current month) or the
  // last day (previous month).
  int DefaultSelection() const;
  // The three cups: ten days, twenty days and the whole month.
  std::vector<CupTip> CupTips(int completedDays) const;
  const CalendarCell* Cell(int day) const;

  int year = 0;
  int month = 0;
  int days = 0;
  bool currentMonth = false;
  int lastPlayableDay = 0;
  int completed = 0;
  std::vector<CalendarCell> cells;
};

}  // namespace tessaly
