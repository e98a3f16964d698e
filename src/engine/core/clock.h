#pragma once

#include "engine/core/date_time.h"

namespace engine {

/// The calendar clock: the machine's, unless it is simulated. Usable from any thread.
class Clock {
 public:
  /// Two reads never give the same tick.
  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocal(); }
  /// How far local time is ahead of UTC, now or at the given moment.
  static TimeSpan LocalOffset() { return LocalOffset(UtcNow()); }
  static TimeSpan LocalOffset(DateTime utc);
  /// The time since the device started. Setting the device's clock does not move it.
  static TimeSpan Uptime();

  /// From now on it is `utc` plus the unscaled time that the frame loop has stepped, in a zone with a fixed offset.
  static void Simulate(DateTime utc, TimeSpan localOffset = {});
  /// Lets simulated time pass at once. A negative span sets the clock back and leaves the uptime alone.
  static void Advance(TimeSpan span);
};

}  // namespace engine
