/*
 * Turns calendar dates into ticks and back, and moves dates between UTC and local time. Ticks are
 * what is stored; year, month and day are worked out on each call. Arithmetic goes through
 * `TryAdd` and refuses to leave the range, while zone conversions go through `Shifted`, which
 * stops at its ends.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/clock.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day Calendar(std::int64_t ticks) { return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay); }

DateTime Shifted(DateTime date, TimeSpan offset, DateKind kind) {
  return DateTime(std::clamp<std::int64_t>(date.Ticks() + offset.Ticks(), 0, DateTime::MaxTicks), kind);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : kind(kind) {
  const bool validTime = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
  if (!validTime || !IsValidDate(year, month, day)) throw std::out_of_range("there is no such date");
  const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - FirstDay;
  ticks = days.count() * TimeSpan::TicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

bool DateTime::IsValidDate(int year, int month, int day) {
  // The month is tested before `DaysInMonth` is called, which would throw instead of letting this
  // return false.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("there is no such month");
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(Calendar(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks).day())); }

std::optional<DateTime> DateTime::TryAdd(TimeSpan span) const {
  // The span is compared with the room left on each side, because adding first could overflow for
  // a huge span.
  if (span.Ticks() < -ticks || span.Ticks() > MaxTicks - ticks) return std::nullopt;
  return DateTime(ticks + span.Ticks(), kind);
}

DateTime DateTime::operator+(TimeSpan span) const {
  if (const auto sum = TryAdd(span)) return *sum;
  throw std::out_of_range("the date is out of range");
}

DateTime DateTime::AddYears(int count) const {
  // The clamp keeps the sum from overflowing, and 10,000 years already lead out of the range from
  // any valid year.
  const int year = Year() + std::clamp(count, -10'000, 10'000);
  // 29 February 2024 plus one year is 28 February 2025, at the same time of day.
  return DateTime(year, Month(), std::min(Day(), DaysInMonth(year, Month())), 0, 0, 0, kind) + TimeOfDay();
}

DateTime DateTime::ToUtc() const {
  if (kind == DateKind::Utc) return *this;
  // The offset depends on the moment that is being looked for; a first guess comes close enough to find it.
  const DateTime guess = Shifted(*this, -Clock::LocalOffset(WithKind(DateKind::Utc)), DateKind::Utc);
  // At two hours ahead, 12:00 local is first looked up as 12:00 UTC, then as 10:00 UTC.
  return Shifted(*this, -Clock::LocalOffset(guess), DateKind::Utc);
}

DateTime DateTime::ToLocal() const {
  return kind == DateKind::Local ? *this : Shifted(*this, Clock::LocalOffset(*this), DateKind::Local);
}

// `utc` must stay declared before `offset`, which is computed from it.
DateTimeOffset::DateTimeOffset(DateTime date) : utc(date.ToUtc()), offset(date - utc) {}

}  // namespace engine
