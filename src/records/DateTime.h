#pragma once
// A calendar date and time of day in 100-nanosecond ticks since 0001-01-01 00:00, with a kind
// that says whether it is local time, UTC or unspecified. Records store it in the XML Schema
// dateTime form, and the daily tables key days by their tick counts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

enum class DateTimeKind : std::int32_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
  // 9999-12-31 23:59:59.9999999, the last representable moment.
  static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

  std::int64_t Ticks = 0;
  DateTimeKind Kind = DateTimeKind::Unspecified;

  bool operator==(const DateTime&) const = default;

  // The moment given by its calendar parts; fields out of range give nothing.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified,
                                           std::int64_t fractionTicks = 0);
  // Seconds since 1970-01-01 00:00 UTC shown as local time of this machine.
  static DateTime LocalFromUnixSeconds(std::int64_t seconds);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  // Ticks of the date part, the key of the daily tables.
  std::int64_t DateTicks() const { return Date().Ticks; }

  // XML Schema dateTime text: fraction only when not zero, zone by kind ("Z", "+hh:mm", none).
  // Nothing when the ticks are outside the representable range.
  std::optional<std::string> ToXmlText() const;
  // Reads a dateTime (or date) text: no zone gives unspecified kind, "Z" UTC, an offset gives
  // the same moment in local time.
  static std::optional<DateTime> FromXmlText(std::string_view text);
};

}  // namespace tessaly
