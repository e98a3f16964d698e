/*
 * Stores a duration as one signed 64-bit tick count and derives units, parts, arithmetic and
 * ordering from it. The factories for fractional units share FromUnits, and the totals share In.
 * Addition and subtraction are range-checked, and the negation and compound operators are built on
 * them.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time in ticks of 100 ns. A result that does not fit throws `std::out_of_range`.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  // Takes the count as it is, so it needs no range check.
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return FromUnits(count, TicksPerMinute); }
  static TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
  static TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }
  // Besides being the longest span, this sets the range that FromUnits accepts and the day limit
  // in Parse.
  static constexpr TimeSpan Max() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }

  // The whole span in one unit
  constexpr std::int64_t Ticks() const { return ticks; }
  // Totals are doubles, which hold 53 bits: beyond about 28 years of ticks, single ticks may be
  // lost. Use Ticks() where exactness matters.
  constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }
  constexpr double TotalSeconds() const { return In(TicksPerSecond); }
  constexpr double TotalMinutes() const { return In(TicksPerMinute); }
  constexpr double TotalHours() const { return In(TicksPerHour); }
  constexpr double TotalDays() const { return In(TicksPerDay); }

  // Its parts, each with the span's sign
  constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  // Division truncates toward zero and the remainder keeps the sign, so minus 90 minutes reads as
  // -1 hour and -30 minutes.
  constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

  // Text
  /// "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString() const;
  /// Reads that form, also without seconds, or a bare number of days.
  static std::optional<TimeSpan> Parse(std::string_view text);

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  // Subtracting from zero uses the checked operator, so negating the smallest span throws instead
  // of overflowing.
  TimeSpan operator-() const { return TimeSpan() - *this; }
  // When the sum throws, the assignment does not happen and this span keeps its value.
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // Spans order by their ticks, and the defaulted comparison supplies equality as well.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Explicit and private, so a bare integer cannot pass for a span; callers have to name a unit.
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
  static TimeSpan FromUnits(double count, std::int64_t unit);
  constexpr double In(std::int64_t unit) const { return static_cast<double>(ticks) / static_cast<double>(unit); }

  std::int64_t ticks = 0;
};

}  // namespace engine
