#pragma once

#include <cstdint>

#include "backend/utility/types.h"

namespace zarvo::common::utility {

/// The library's forms of a moment. Each is in UTC, and what is read is of that kind.
class TimeUtility {
 public:
  static constexpr DateTime epoch = DateTime::UnixEpoch();

  // Whole seconds since the epoch
  static std::int64_t ToUnixTime(DateTime time);
  static DateTime FromUnixTime(std::int64_t seconds);

  /// "2024-03-05T13:07:09.1234567Z".
  static std::string ToJSON(DateTime time);

  // "202403051307091234567"
  static std::string ToSortableNumber(DateTime time);
  static std::optional<DateTime> TryParseSortableNumber(std::string_view text);

  // "Tue, 05 Mar 2024 13:07:09 GMT"
  static std::string ToRFC1123(DateTime time);
  static std::optional<DateTime> TryParseRFC1123(std::string_view text);
  /// 0 for a text of another form.
  static std::int64_t RFC1123StringToUnixTime(std::string_view text);

  static TimeSpan GetCurrentTimeZoneUTCOffset(DateTime time);
};

}  // namespace zarvo::common::utility
