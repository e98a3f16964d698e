/*
 * Measures deadlines against one clock, NowWithDelta, so that a debug shift of the time reaches
 * expiry, countdown and clamping alike.
 */
#include "foundation/core/date_time_extensions.h"

#include <algorithm>

#include "backend/native/native.h"
#include "engine/core/clock.h"
#include "platform/build_info.h"

namespace game::DateTimeExtensions {

using engine::DateTime;

namespace {

// Drops the fraction towards zero: 1.9 seconds give 1, and -0.5 gives 0.
std::int64_t WholeSeconds(engine::TimeSpan span) { return span.Ticks() / engine::TimeSpan::TicksPerSecond; }

}  // namespace

DateTime NowWithDelta() {
  return engine::Clock::UtcNow().AddSeconds(
      platform::IsDebugBuild() ? static_cast<double>(zarvo::common::Native::UptimeDelta) : 0);
}

bool IsExpired(DateTime date) { return NowWithDelta() >= date; }

std::int64_t SecondsTill(DateTime date) {
  return IsValid(date) ? std::max<std::int64_t>(WholeSeconds(date - NowWithDelta()), 0) : 0;
}

DateTime ClampMax(DateTime date, std::int64_t max) {
  // Read once, so that the test and the result use the same moment. With a `max` of 60, a date 90
  // seconds ahead becomes now + 60, while one 60.5 ahead stays.
  const DateTime now = NowWithDelta();
  return IsValid(date) && WholeSeconds(date - now) > max ? now.AddSeconds(static_cast<double>(max)) : date;
}

DateTime GetNextDayMidnight(DateTime date) {
  return IsValid(date) ? date.Date().AddDays(1).WithKind(engine::DateKind::Unspecified) : date;
}

std::string ToTimeStampString(DateTime date) { return date.ToString("yyyy-MM-dd HH:mm:ss.ffff"); }

}  // namespace game::DateTimeExtensions
