/*
 * Counts the seconds until one point of energy returns, given `Config::SecondsPerEnergy` as the
 * full wait.
 */
#include "model/time_stamp.h"

#include "foundation/config/config.h"
#include "model/countdown.h"

namespace game::model {

int TimeStamp::RemainingTime() { return static_cast<int>(CountDown(date, Config::SecondsPerEnergy)); }

}  // namespace game::model
