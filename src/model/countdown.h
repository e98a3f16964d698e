#pragma once

#include <cstdint>

#include "foundation/core/date_time_extensions.h"

namespace game::model {

/// The whole seconds until `end`. An end that lies more than `duration` seconds ahead is first pulled in, for good, so
/// that setting the clock back never lengthens a wait.
inline std::int64_t CountDown(engine::DateTime& end, std::int64_t duration) {
  end = DateTimeExtensions::ClampMax(end, duration);
  return DateTimeExtensions::SecondsTill(end);
}

/// By the game's clock.
inline engine::DateTime SecondsFromNow(std::int64_t seconds) {
  return DateTimeExtensions::NowWithDelta().AddSeconds(static_cast<double>(seconds));
}

}  // namespace game::model
