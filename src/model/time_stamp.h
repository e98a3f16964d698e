#pragma once

#include "foundation/core/date_time_extensions.h"

namespace game::model {

/// One missing point of energy.
class TimeStamp {
 public:
  TimeStamp() = default;
  explicit TimeStamp(engine::DateTime date) : date(date) {}

  /// In seconds. Pulls in a date that lies more than one point's wait ahead.
  int RemainingTime();

  // Kept for the file
  int uptime = 0;
  int utctime = 0;

  /// When the point comes back.
  engine::DateTime date = DateTimeExtensions::GetInvalid();
};

}  // namespace game::model
