/*
 * Checks the month model behind the daily calendar: where each day's cell falls in the grid, which
 * days are open, won or still to come, which day is selected at first, and how many wins each cup
 * still needs. Tests write wins into a fresh AppStatisticsData and then call Build with the month,
 * today's date and those records. The result is a snapshot, so a test that changes the records
 * builds the month again before checking.
 */
#include "daily/DailyCalendarMonth.h"

#include <gtest/gtest.h>

#include "records/AppStatisticsData.h"

namespace tessaly {
namespace {

// The result is dereferenced unchecked, so the parts must form a real date.
DateTime Day(int year, int month, int day) { return *DateTime::FromParts(year, month, day); }

TEST(DailyCalendarMonthTest, CellsFallInTheirWeekdayColumnsAndRows) {
  // Columns and rows count from 0, with Sunday in column 0. January 2022 begins in column 6, so
  // day 31 has index 6 + 30 = 36, which is row 5, column 1.
  struct Case {
    DateTime month;
    int days, firstColumn, lastColumn, lastRow;
  } cases[] = {
      {Day(2021, 8, 1), 31, 0, 2, 4},   // begins on a Sunday
      {Day(2022, 1, 1), 31, 6, 1, 5},   // begins on a Saturday: six rows
      {Day(2024, 2, 1), 29, 4, 4, 4},   // February of a leap year
      {Day(2023, 2, 1), 28, 3, 2, 4},
  };
  for (const Case& c : cases) {
    AppStatisticsData statistics = AppStatisticsData::CreateFresh();
    const auto month = DailyCalendarMonth::Build(c.month, Day(2030, 1, 1), statistics);
    ASSERT_EQ(static_cast<int>(month.cells.size()), c.days);
    EXPECT_EQ(month.cells.front().column, c.firstColumn);
    EXPECT_EQ(month.cells.front().row, 0);
    EXPECT_EQ(month.cells.back().column, c.lastColumn);
    EXPECT_EQ(month.cells.back().row, c.lastRow);
  }
  AppStatisticsData statistics = AppStatisticsData::CreateFresh();
  const auto saturday = DailyCalendarMonth::Build(Day(2022, 1, 1), Day(2030, 1, 1), statistics);
  // Cell takes the day of the month, from 1. Day 2 has index 6 + 1 = 7 and so wraps to the start
  // of the second row.
  EXPECT_EQ(saturday.Cell(2)->column, 0);
  EXPECT_EQ(saturday.Cell(2)->row, 1);
}

TEST(DailyCalendarMonthTest, TodayLimitsTheCurrentMonthAndTheSelection) {
  AppStatisticsData statistics = AppStatisticsData::CreateFresh();
  // The time of day is set on purpose: day 10 must still count as today at 18:30.
  const DateTime today = *DateTime::FromParts(2021, 3, 10, 18, 30);
  statistics.GetDailyDayDictionary(Day(2021, 3, 3)) = 1;
  statistics.GetDailyDayDictionary(Day(2021, 3, 7)) = 2;
  statistics.GetDailyDayDictionary(Day(2021, 3, 12)) = 1;  // a future day stays future

  auto month = DailyCalendarMonth::Build(today, today, statistics);
  EXPECT_TRUE(month.currentMonth);
  // Three days have records, but the 12th lies after today and is left out.
  EXPECT_EQ(month.completed, 2);
  EXPECT_EQ(month.Cell(3)->state, CalendarCellState::Completed);
  EXPECT_EQ(month.Cell(7)->crown, 2);
  EXPECT_EQ(month.Cell(10)->state, CalendarCellState::Playable);
  EXPECT_EQ(month.Cell(11)->state, CalendarCellState::Future);
  EXPECT_EQ(month.Cell(12)->state, CalendarCellState::Future);
  EXPECT_EQ(month.DefaultSelection(), 10);

  statistics.GetDailyDayDictionary(Day(2021, 3, 10)) = 1;
  statistics.GetDailyDayDictionary(Day(2021, 3, 9)) = 1;
  // Days 9 and 10 are now won and 7 was before, so the latest open day is 8.
  EXPECT_EQ(DailyCalendarMonth::Build(today, today, statistics).DefaultSelection(), 8);
  for (int day = 1; day <= 10; ++day) statistics.GetDailyDayDictionary(Day(2021, 3, day)) = 1;
  // With no open day left, the selection falls back to today.
  EXPECT_EQ(DailyCalendarMonth::Build(today, today, statistics).DefaultSelection(), 10);

  // The day whose crown is on its way is drawn open and not counted.
  month = DailyCalendarMonth::Build(today, today, statistics, Day(2021, 3, 10).Ticks);
  // Ten days are won, but the 10th is held back by its ticks, leaving nine. It is also the one
  // open day, hence the selection.
  EXPECT_EQ(month.completed, 9);
  EXPECT_EQ(month.DefaultSelection(), 10);
}

TEST(DailyCalendarMonthTest, PreviousMonthIsWhollyPlayableAndCrossesTheYear) {
  AppStatisticsData statistics = AppStatisticsData::CreateFresh();
  const DateTime today = *DateTime::FromParts(2022, 1, 15, 9);
  const DateTime previous = DailyCalendarMonth::PreviousMonth(today);
  // The result is the first of the month, which also avoids a date such as 31 February when
  // starting from 31 March.
  EXPECT_EQ(previous, Day(2021, 12, 1));
  EXPECT_EQ(DailyCalendarMonth::PreviousMonth(Day(2024, 3, 31)), Day(2024, 2, 1));

  for (int day = 1; day <= 31; ++day) statistics.GetDailyDayDictionary(Day(2021, 12, day)) = 2;
  const auto month = DailyCalendarMonth::Build(previous, today, statistics);
  EXPECT_FALSE(month.currentMonth);
  EXPECT_EQ(month.lastPlayableDay, 31);
  EXPECT_EQ(month.completed, 31);
  // All days are won, so the selection falls back to the last playable day, here the month's end.
  EXPECT_EQ(month.DefaultSelection(), 31);
  // The same month of another year is not the current month.
  EXPECT_FALSE(DailyCalendarMonth::SameMonth(Day(2021, 1, 15), today));
}

TEST(DailyCalendarMonthTest, CupTipsCountTheDaysStillMissing) {
  AppStatisticsData statistics = AppStatisticsData::CreateFresh();
  const auto month = DailyCalendarMonth::Build(Day(2021, 3, 1), Day(2021, 4, 2), statistics);
  // The number of wins is passed in and does not come from the records, which are empty here. With
  // 12 wins the first cup is reached and its missing count stops at 0; the others need 20 - 12 = 8
  // and 31 - 12 = 19.
  const auto tips = month.CupTips(12);
  ASSERT_EQ(tips.size(), 3u);
  EXPECT_EQ(tips[0].missing, 0);
  EXPECT_EQ(tips[1].missing, 8);
  EXPECT_EQ(tips[2].threshold, 31);
  EXPECT_EQ(tips[2].missing, 19);
}

}  // namespace
}  // namespace tessaly
