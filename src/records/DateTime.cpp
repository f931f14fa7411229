/*
 * Converts between a tick count and calendar parts, and between both and XML text. Building a
 * value goes through FromParts, which checks the fields and counts days with DaysFromCivil; the
 * calendar getters go back through CivilFromDays, so those two must stay exact inverses. Text with
 * an offset is first moved to UTC and then shown in the machine's zone by LocalFromUnixSeconds,
 * while writing a local time works the offset out again from the wall time. Results of local kind
 * therefore depend on the zone of the machine.
 */
#include "records/DateTime.h"

#include "records/XmlValueText.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace tessaly {
namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March here, which puts the leap day at the very end of a year.
  // 1970-01-01 becomes year 1969, so era is 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
  // 135080 - 719468 is 0, and adding 719162 gives the result.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // The -3 becomes unsigned in this sum and wraps, yet the month number comes out right: March
  // gives 0 and January 10.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days lie between 0001-01-01 and 1970-01-01; the formula counts from 1970.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}

struct Civil {
  int year;
  int month;
  int day;
};

// Undoes DaysFromCivil step by step: day 719162 gives z 719468, era 4, doe 135080, yoe 369, doy
// 306 and mp 10, which is 1970-01-01.
Civil CivilFromDays(std::int64_t days) {
  const std::int64_t z = days - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Taking out the leap days passed so far lets a plain division by 365 find the year within the
  // era.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February close a year that starts in March, so they belong to the next calendar
  // year.
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// The month must already be 1 to 12, because it indexes the table.
int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

constexpr std::int64_t kUnixEpochTicks = 719162LL * DateTime::TicksPerDay;

// Rounds down where plain division rounds towards zero: -5 over 10 gives -1, not 0. Moments before
// 1970 need this to land in the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The instant a local wall time stands for when read as standard (isDst 0) or daylight time
// (isDst 1), and whether the zone really shows that wall time then with that flag.
struct WallReading {
  std::time_t utc = static_cast<std::time_t>(-1);
  bool exact = false;
};

// mktime may shift a wall time that does not fit the forced isDst flag, so its answer is turned
// back into local time and compared field by field. The reading is exact only when nothing moved.
WallReading ReadWallTime(const DateTime& local, int isDst) {
  std::tm tm{};
  tm.tm_year = local.Year() - 1900;
  tm.tm_mon = local.Month() - 1;
  tm.tm_mday = local.Day();
  tm.tm_hour = local.Hour();
  tm.tm_min = local.Minute();
  tm.tm_sec = local.Second();
  tm.tm_isdst = isDst;
  WallReading reading;
  reading.utc = std::mktime(&tm);
  if (reading.utc == static_cast<std::time_t>(-1)) return reading;
  std::tm back{};
  localtime_r(&reading.utc, &back);
  reading.exact = back.tm_isdst == isDst && back.tm_year + 1900 == local.Year() &&
                  back.tm_mon + 1 == local.Month() && back.tm_mday == local.Day() &&
                  back.tm_hour == local.Hour() && back.tm_min == local.Minute() &&
                  back.tm_sec == local.Second();
  return reading;
}

// Offset of this machine's zone from UTC, in seconds, at the given local wall time. A wall time
// that occurs twice (clocks turned back) or not at all (clocks turned forward) takes the
// standard offset, as the common date-time libraries do.
std::int64_t LocalOffsetSeconds(const DateTime& local) {
  // Rounding down gives the same whole second that ReadWallTime passes to mktime, so a fraction of
  // a second cannot change the offset.
  const std::int64_t wallSeconds =
      FloorDiv(local.Ticks - kUnixEpochTicks, DateTime::TicksPerSecond);
  const WallReading standard = ReadWallTime(local, 0);
  const WallReading daylight = ReadWallTime(local, 1);
  // In a zone at +1 h, or +2 h in summer, 12:00 in July read as standard time is 11:00 UTC, which
  // the zone shows as 13:00, so it is not exact. The daylight reading, 10:00 UTC, is exact and
  // gives 7200 seconds.
  const WallReading& chosen = (!standard.exact && daylight.exact) ? daylight : standard;
  if (chosen.utc == static_cast<std::time_t>(-1)) return 0;
  return wallSeconds - static_cast<std::int64_t>(chosen.utc);
}

// Takes exactly count digits off the front and accepts no sign or space. On failure text is left
// as it was, but value may hold a partial number.
bool ReadDigits(std::string_view& text, std::size_t count, int& value) {
  if (text.size() < count) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  text.remove_prefix(count);
  return true;
}

bool Expect(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, DateTimeKind kind,
                                            std::int64_t fractionTicks) {
  // The month test must stand before DaysInMonth, which uses the month as an index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59 || fractionTicks < 0 || fractionTicks >= TicksPerSecond) {
    return std::nullopt;
  }
  const std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  const std::int64_t seconds = days * 86'400 + hour * 3'600 + minute * 60 + second;
  return DateTime{seconds * TicksPerSecond + fractionTicks, kind};
}

DateTime DateTime::LocalFromUnixSeconds(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  // A leap second reported as 60 becomes 59, because FromParts would refuse it. A year outside 1
  // to 9999 ends at tick 0 instead.
  const auto local = FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                               tm.tm_sec > 59 ? 59 : tm.tm_sec, DateTimeKind::Local);
  return local.value_or(DateTime{0, DateTimeKind::Local});
}

int DateTime::Year() const { return CivilFromDays(FloorDiv(Ticks, TicksPerDay)).year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(Ticks, TicksPerDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(Ticks, TicksPerDay)).day; }
// The clock parts use plain remainders and so expect ticks of zero or more. For 13:30:05 the day's
// remainder is 48605 seconds: 48605 / 3600 is 13, the rest 1805 / 60 is 30, and 5 seconds remain.
int DateTime::Hour() const {
  return static_cast<int>((Ticks % TicksPerDay) / (3'600 * TicksPerSecond));
}
int DateTime::Minute() const {
  return static_cast<int>((Ticks % (3'600 * TicksPerSecond)) / (60 * TicksPerSecond));
}
int DateTime::Second() const {
  return static_cast<int>((Ticks % (60 * TicksPerSecond)) / TicksPerSecond);
}

DateTime DateTime::Date() const { return DateTime{Ticks - Ticks % TicksPerDay, Kind}; }

std::optional<std::string> DateTime::ToXmlText() const {
  // This check keeps the year within four digits and the remainders below from going negative.
  if (Ticks < 0 || Ticks > MaxTicks) return std::nullopt;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                Minute(), Second());
  std::string out = buf;
  const std::int64_t fraction = Ticks % TicksPerSecond;
  if (fraction != 0) {
    // Padding to seven digits keeps the leading zeros that give the fraction its size: 5000000
    // ticks become ".5" and 1 tick ".0000001". The trimming loop stops because a fraction other
    // than zero has some other digit.
    std::snprintf(buf, sizeof buf, "%07lld", static_cast<long long>(fraction));
    std::string digits = buf;
    while (digits.back() == '0') digits.pop_back();
    out += "." + digits;
  }
  if (Kind == DateTimeKind::Utc) {
    out += "Z";
  } else if (Kind == DateTimeKind::Local) {
    const std::int64_t offsetMinutes = LocalOffsetSeconds(*this) / 60;
    // The sign is written apart from the size, so that -210 minutes splits into 3 and 30 and reads
    // "-03:30".
    const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", offsetMinutes < 0 ? '-' : '+',
                  static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
    out += buf;
  }
  return out;
}

// Each step takes its part off the front of text, so whatever is left after the date and time must
// be the zone. The time may be missing, which leaves midnight.
std::optional<DateTime> DateTime::FromXmlText(std::string_view text) {
  text = TrimXmlSpace(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, 4, year) || !Expect(text, '-') || !ReadDigits(text, 2, month) ||
      !Expect(text, '-') || !ReadDigits(text, 2, day)) {
    return std::nullopt;
  }
  std::int64_t fraction = 0;
  if (!text.empty() && text.front() == 'T') {
    text.remove_prefix(1);
    if (!ReadDigits(text, 2, hour) || !Expect(text, ':') || !ReadDigits(text, 2, minute) ||
        !Expect(text, ':') || !ReadDigits(text, 2, second)) {
      return std::nullopt;
    }
    if (!text.empty() && text.front() == '.') {
      text.remove_prefix(1);
      std::size_t count = 0;
      std::int64_t scale = TicksPerSecond;
      // The scale shrinks tenfold before each digit is used: ".25" adds 2 * 1000000 and 5 *
      // 100000, making 2500000 ticks. A point with no digit after it is refused.
      while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        // Digits beyond the seventh are finer than a tick and are dropped.
        if (count < 7) fraction += (text.front() - '0') * (scale /= 10);
        ++count;
        text.remove_prefix(1);
      }
      if (count == 0) return std::nullopt;
    }
  }
  // The kind starts as unspecified and changes only once a zone has been read. FromParts also
  // refuses impossible dates such as 30 February here.
  auto parsed =
      FromParts(year, month, day, hour, minute, second, DateTimeKind::Unspecified, fraction);
  if (!parsed) return std::nullopt;
  if (text.empty()) return parsed;
  std::int64_t offsetMinutes = 0;
  if (text == "Z") {
    parsed->Kind = DateTimeKind::Utc;
    return parsed;
  }
  const char sign = text.front();
  if (sign != '+' && sign != '-') return std::nullopt;
  text.remove_prefix(1);
  int offH = 0, offM = 0;
  if (!ReadDigits(text, 2, offH) || !Expect(text, ':') || !ReadDigits(text, 2, offM) ||
      !text.empty() || offH > 14 || offM > 59) {
    return std::nullopt;
  }
  // The sign covers hours and minutes together, so "-03:30" is -210. Subtracting the offset gives
  // UTC: 12:00 at "+02:00" is 10:00.
  offsetMinutes = (offH * 60 + offM) * (sign == '-' ? -1 : 1);
  const std::int64_t utcTicks = parsed->Ticks - offsetMinutes * 60 * TicksPerSecond;
  const std::int64_t unixSeconds = FloorDiv(utcTicks - kUnixEpochTicks, TicksPerSecond);
  DateTime local = LocalFromUnixSeconds(unixSeconds);
  // The conversion works in whole seconds, so the fraction is added back here. The double
  // remainder keeps it positive even when an offset moves a date in year 1 below tick 0.
  local.Ticks += ((utcTicks % TicksPerSecond) + TicksPerSecond) % TicksPerSecond;
  return local;
}

}  // namespace tessaly
