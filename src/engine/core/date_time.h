#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/time_span.h"

namespace engine {

enum class DateKind { Unspecified, Utc, Local };

/// Patterns for `ToString` and `ParseExact`. Any other is put together from yyyy yy MMMM MMM MM M dddd ddd dd d HH H mm
/// m ss s, one to seven f, zzz (+01:00), K (the same, but Z for UTC and nothing for an unspecified kind) and
/// 'literals'.
namespace DatePattern {
inline constexpr std::string_view General = "MM/dd/yyyy HH:mm:ss";
inline constexpr std::string_view RoundTrip = "yyyy-MM-ddTHH:mm:ss.fffffffK";
/// Converts nothing: give it a UTC date.
inline constexpr std::string_view Rfc1123 = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
}  // namespace DatePattern

/// A moment from year 1 to 9999, in ticks of 100 ns since the start of year 1. Comparing and subtracting look at the
/// ticks alone, never at the kind. A result outside the range throws `std::out_of_range`.
class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks, DateKind kind = DateKind::Unspecified) : ticks(ticks), kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("the date is out of range");
  }
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateKind kind = DateKind::Unspecified);
  static constexpr DateTime Min() { return {}; }
  static constexpr DateTime Max() { return DateTime(MaxTicks); }
  static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::TicksPerDay, DateKind::Utc); }
  static bool IsValidDate(int year, int month, int day);
  static int DaysInMonth(int year, int month);

  // Parts
  constexpr std::int64_t Ticks() const { return ticks; }
  constexpr DateKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  /// 0 is Sunday.
  int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay); }
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  // Arithmetic
  /// Nothing when the sum is out of range.
  std::optional<DateTime> TryAdd(TimeSpan span) const;
  DateTime AddTicks(std::int64_t count) const { return *this + TimeSpan::FromTicks(count); }
  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  /// A day that the month lacks becomes its last.
  DateTime AddYears(int count) const;
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
  constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

  // Zones. A conversion takes an unspecified date to be in the other zone, and stops at the ends of the range.
  constexpr DateTime WithKind(DateKind value) const { return DateTime(ticks, value); }
  DateTime ToUtc() const;
  DateTime ToLocal() const;

  // Text. Parsing gives a UTC date when the text names a zone, and otherwise one of the kind `assumed`.
  std::string ToString(std::string_view pattern = DatePattern::General) const;
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                            DateKind assumed = DateKind::Utc);
  /// Reads ISO 8601 (time, seconds, fraction and zone are optional), the general form and RFC 1123.
  static std::optional<DateTime> Parse(std::string_view text, DateKind assumed = DateKind::Utc);

 private:
  std::int64_t ticks = 0;
  DateKind kind = DateKind::Unspecified;
};

/// A moment together with the distance from UTC of the clock that showed it. Comparing looks at the moment alone.
class DateTimeOffset {
 public:
  DateTimeOffset() = default;
  /// `clockTime` is what that clock showed.
  DateTimeOffset(DateTime clockTime, TimeSpan offset)
      : utc((clockTime - offset).WithKind(DateKind::Utc)), offset(offset) {}
  /// Offset zero for a UTC date, else the local offset.
  explicit DateTimeOffset(DateTime date);

  DateTime Utc() const { return utc; }
  TimeSpan Offset() const { return offset; }
  DateTime ClockTime() const { return (utc + offset).WithKind(DateKind::Unspecified); }
  DateTimeOffset ToUtc() const { return DateTimeOffset(utc); }
  std::string ToString(std::string_view pattern = DatePattern::RoundTrip) const;

  DateTimeOffset operator+(TimeSpan span) const { return {ClockTime() + span, offset}; }
  TimeSpan operator-(const DateTimeOffset& other) const { return utc - other.utc; }
  bool operator==(const DateTimeOffset& other) const { return utc == other.utc; }
  auto operator<=>(const DateTimeOffset& other) const { return utc <=> other.utc; }

 private:
  DateTime utc{0, DateKind::Utc};
  TimeSpan offset;
};

}  // namespace engine
