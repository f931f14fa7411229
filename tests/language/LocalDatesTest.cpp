/*
 * Checks month titles, full dates and weekday names in the wording of each language, first from
 * the shipped files and then with no files at all. LocalDates takes its words from the
 * LanguageService it is given, so each case builds its own service.
 */
#include "language/LocalDates.h"

#include <gtest/gtest.h>

#include "language/LanguageService.h"
#include "platform/LogCapture.h"

namespace tessaly {

// The shipped files: each language writes months and dates its own way.
TEST(LocalDatesTest, MonthsAndDatesInEachLanguagesOwnForm) {
  struct Case {
    const char* language;
    const char* title;
    const char* date;
    const char* sunday;
  };
  const Case cases[] = {
      {"English", "December 2026", "December 24, 2026", "Sun"},
      {"German", "Dezember 2026", "24. Dezember 2026", "So"},
      {"Polish", "Grudzień 2026", "24 grudnia 2026", "Nd"},
      {"Russian", "Декабрь 2026", "24 декабря 2026 г.", "Вс"},
      {"Spanish", "Diciembre de 2026", "24 de diciembre de 2026", "Dom"},
      {"Japanese", "2026年12月", "2026年12月24日", "日"},
      {"Korean", "2026년 12월", "2026년 12월 24일", "일"},
      {"Chinese", "2026年12月", "2026年12月24日", "日"},
  };
  for (const Case& c : cases) {
    LanguageService texts(TESSALY_ASSETS_DIR, c.language);
    // Stops the test here if the service settled on another language, since the date checks below
    // would then compare the wrong texts.
    ASSERT_EQ(texts.Language().Name, c.language);
    const LocalDates dates(texts);
    EXPECT_EQ(dates.MonthTitle(2026, 12), c.title) << c.language;
    EXPECT_EQ(dates.Date(2026, 12, 24), c.date) << c.language;
    EXPECT_EQ(dates.WeekDay(0), c.sunday) << c.language;
  }
}

TEST(LocalDatesTest, WithoutFilesTheEnglishFormsAndNoCrashOnBadNumbers) {
  LogCapture log;
  LanguageService none({}, "English");
  const LocalDates dates(none);
  EXPECT_EQ(dates.MonthTitle(2026, 3), "March 2026");
  EXPECT_EQ(dates.Date(2026, 3, 5), "March 5, 2026");
  // Months count from 1 and weekdays from 0 for Sunday, so 13 and 7 are the first numbers past the
  // end. The month comes back as its number, the weekday as an empty text.
  EXPECT_EQ(dates.MonthName(13), "13");
  EXPECT_EQ(dates.WeekDay(7), "");
}

}  // namespace tessaly
