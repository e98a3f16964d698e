/*
 * Converts moments to and from Unix seconds, sortable digits and RFC 1123 text, and writes them as
 * JSON text. The writers go to UTC first, and the parsers return nothing for a text that does not
 * fit.
 */
#include "backend/utility/time_utility.h"

#include "engine/core/clock.h"

namespace zarvo::common::utility {
namespace {

// Fixed widths with the largest unit first, so the order of the texts is the order of the moments.
constexpr std::string_view SortablePattern = "yyyyMMddHHmmssfffffff";

}  // namespace

std::int64_t TimeUtility::ToUnixTime(DateTime time) {
  // The division cuts toward zero: half a second before the epoch gives 0, not -1.
  return (time.ToUtc() - epoch).Ticks() / TimeSpan::TicksPerSecond;
}

DateTime TimeUtility::FromUnixTime(std::int64_t seconds) {
  std::int64_t ticks = 0;
  // Checked because overflow of a signed product is undefined.
  if (__builtin_mul_overflow(seconds, TimeSpan::TicksPerSecond, &ticks))
    throw std::out_of_range("the date is out of range");
  return epoch.AddTicks(ticks);
}

std::string TimeUtility::ToJSON(DateTime time) { return time.ToUtc().ToString(engine::DatePattern::RoundTrip); }

std::string TimeUtility::ToSortableNumber(DateTime time) { return time.ToUtc().ToString(SortablePattern); }

std::optional<DateTime> TimeUtility::TryParseSortableNumber(std::string_view text) {
  return DateTime::ParseExact(text, SortablePattern);
}

std::string TimeUtility::ToRFC1123(DateTime time) { return time.ToUtc().ToString(engine::DatePattern::Rfc1123); }

std::optional<DateTime> TimeUtility::TryParseRFC1123(std::string_view text) {
  return DateTime::ParseExact(text, engine::DatePattern::Rfc1123);
}

std::int64_t TimeUtility::RFC1123StringToUnixTime(std::string_view text) {
  // A failed parse gives the same 0 as the epoch itself.
  return ToUnixTime(TryParseRFC1123(text).value_or(epoch));
}

TimeSpan TimeUtility::GetCurrentTimeZoneUTCOffset(DateTime time) { return engine::Clock::LocalOffset(time.ToUtc()); }

}  // namespace zarvo::common::utility
