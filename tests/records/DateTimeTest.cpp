/*
 * Checks how a tick count with a kind is written as XML date text and read back, under time zones
 * set by the tests themselves. Local values get their offset from the process time zone, so the
 * fixture pins Central European time before each test, and one test switches to a zone whose
 * clocks change around midnight. The rest covers refused texts, out-of-range ticks and the
 * calendar parts.
 */
#include "records/DateTime.h"

#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { test::UseCentralEuropeanTime(); }
};

DateTime At(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind,
            std::int64_t fraction = 0) {
  // value() throws when the parts form no date, so a mistyped expectation stops the test instead
  // of comparing against a default.
  return DateTime::FromParts(y, mo, d, h, mi, s, kind, fraction).value();
}

TEST_F(DateTimeTest, XmlTextShowsFractionOnlyWhenPresentAndZoneByKind) {
  struct Case {
    DateTime value;
    const char* text;
  };
  // The fraction counts ten-millionths of a second and loses its trailing zeros: 5'000'000 is .5
  // and 1'234'500 is .12345. Utc ends in Z, Local in its offset, and Unspecified in nothing.
  const Case cases[] = {
      {DateTime{}, "0001-01-01T00:00:00"},
      {At(2024, 3, 9, 7, 5, 3, DateTimeKind::Unspecified), "2024-03-09T07:05:03"},
      {At(2024, 3, 9, 7, 5, 3, DateTimeKind::Utc, 5'000'000), "2024-03-09T07:05:03.5Z"},
      {At(2024, 3, 9, 7, 5, 3, DateTimeKind::Unspecified, 1), "2024-03-09T07:05:03.0000001"},
      {At(2024, 3, 9, 7, 5, 3, DateTimeKind::Unspecified, 1'234'500), "2024-03-09T07:05:03.12345"},
      {At(2024, 1, 15, 0, 0, 0, DateTimeKind::Local), "2024-01-15T00:00:00+01:00"},
      {At(2024, 7, 15, 0, 0, 0, DateTimeKind::Local), "2024-07-15T00:00:00+02:00"},
      {At(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc, 9'999'999), "9999-12-31T23:59:59.9999999Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToXmlText(), c.text);
    // The suffix is the only thing in the text that tells the kind, so reading has to derive it
    // from there.
    const auto back = DateTime::FromXmlText(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(*back, c.value) << c.text;
  }
}

TEST_F(DateTimeTest, AWallTimeTheClocksRepeatOrSkipTakesTheStandardOffset) {
  // Daylight time from 00:00 on the second Sunday of March to 01:00 on the first Sunday of
  // November, so midnight is skipped once a year and repeated once.
  setenv("TZ", "CST5CDT,M3.2.0/0,M11.1.0/1", 1);
  // The C library takes up a changed TZ variable through this call.
  tzset();
  struct Case {
    DateTime value;
    const char* text;
  };
  // On 3 November 00:00 happens at -04:00 and again an hour later at -05:00, and the second is
  // written. On 10 March 00:30 does not exist, yet it is still written, with the winter offset.
  const Case cases[] = {
      {At(2024, 1, 15, 0, 0, 0, DateTimeKind::Local), "2024-01-15T00:00:00-05:00"},
      {At(2024, 7, 15, 0, 0, 0, DateTimeKind::Local), "2024-07-15T00:00:00-04:00"},
      {At(2024, 11, 3, 0, 0, 0, DateTimeKind::Local), "2024-11-03T00:00:00-05:00"},   // twice
      {At(2024, 11, 3, 0, 59, 59, DateTimeKind::Local), "2024-11-03T00:59:59-05:00"},
      {At(2024, 11, 3, 1, 0, 0, DateTimeKind::Local), "2024-11-03T01:00:00-05:00"},
      {At(2024, 3, 10, 0, 30, 0, DateTimeKind::Local), "2024-03-10T00:30:00-05:00"},  // skipped
      {At(2024, 3, 9, 23, 59, 59, DateTimeKind::Local), "2024-03-09T23:59:59-05:00"},
      {At(2024, 3, 10, 1, 0, 0, DateTimeKind::Local), "2024-03-10T01:00:00-04:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToXmlText(), c.text);
  // A repeated midnight read back is midnight again, whichever offset it was written with.
  EXPECT_EQ(DateTime::FromXmlText("2024-11-03T00:00:00-04:00"), cases[2].value);
  // The two texts are 04:00 and 05:00 UTC, different moments that share one local wall time.
  EXPECT_EQ(DateTime::FromXmlText("2024-11-03T00:00:00-05:00"), cases[2].value);
  // TZ belongs to the whole process, so the change would outlast this test.
  test::UseCentralEuropeanTime();
}

TEST_F(DateTimeTest, AnOffsetIsReadAsTheSameMomentInLocalTime) {
  // 22:30 at UTC-05:00 is 03:30 UTC the next day, 04:30 in Central European winter time.
  EXPECT_EQ(DateTime::FromXmlText("2024-01-15T22:30:00-05:00"),
            At(2024, 1, 16, 4, 30, 0, DateTimeKind::Local));
  // The offset equals the local winter offset, so the clock time stays as written and .25 becomes
  // 2'500'000 ticks.
  EXPECT_EQ(DateTime::FromXmlText("2024-01-15T22:30:00.25+01:00"),
            At(2024, 1, 15, 22, 30, 0, DateTimeKind::Local, 2'500'000));
  EXPECT_EQ(DateTime::FromXmlText("2024-02-29"),
            At(2024, 2, 29, 0, 0, 0, DateTimeKind::Unspecified));
}

TEST_F(DateTimeTest, MalformedTextsDoNotRead) {
  // Among these are 29 February in a common year, hour 24, missing seconds, a point without
  // digits, a one-digit offset hour, year 0 and an offset of 15 hours.
  for (const char* text : {"", "2024-1-15T00:00:00", "2024-02-30T00:00:00", "2023-02-29T00:00:00",
                           "2024-01-15T24:00:00", "2024-01-15T00:00", "2024-01-15T00:00:00.",
                           "2024-01-15T00:00:00+1:00", "2024-01-15T00:00:00 Z",
                           "0000-01-01T00:00:00", "2024-01-15T00:00:00+15:00"}) {
    EXPECT_FALSE(DateTime::FromXmlText(text)) << text;
  }
  // Ticks outside 0 to MaxTicks have no calendar date, so writing gives no text.
  EXPECT_FALSE((DateTime{-1, DateTimeKind::Utc}.ToXmlText()));
  EXPECT_FALSE((DateTime{DateTime::MaxTicks + 1, DateTimeKind::Utc}.ToXmlText()));
}

TEST_F(DateTimeTest, CalendarPartsAndDayTicks) {
  const DateTime t = At(2023, 12, 31, 23, 59, 58, DateTimeKind::Local, 42);
  EXPECT_EQ(t.Year(), 2023);
  EXPECT_EQ(t.Month(), 12);
  EXPECT_EQ(t.Day(), 31);
  EXPECT_EQ(t.Hour(), 23);
  EXPECT_EQ(t.Minute(), 59);
  EXPECT_EQ(t.Second(), 58);
  EXPECT_EQ(t.Date(), At(2023, 12, 31, 0, 0, 0, DateTimeKind::Local));
  // 1970-01-01 is day 719162 counted from 0001-01-01.
  EXPECT_EQ(At(1970, 1, 1, 0, 0, 0, DateTimeKind::Unspecified).Ticks,
            719162 * DateTime::TicksPerDay);
  // Second 0 is midnight UTC, which is 01:00 on a Central European winter clock.
  EXPECT_EQ(DateTime::LocalFromUnixSeconds(0), At(1970, 1, 1, 1, 0, 0, DateTimeKind::Local));
}

}  // namespace
}  // namespace tessaly
