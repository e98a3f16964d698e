/*
 * Times the wait between spins by one stored deadline, openTime, which StartUnlocking sets
 * SpinWheelTimer seconds ahead and which means ready once it has expired.
 */
#include "model/spin_wheel.h"

#include "flow/game_manager.h"
#include "foundation/config/general_settings.h"
#include "model/countdown.h"

namespace game::model {

SpinWheel::Status SpinWheel::CurrentStatus() const {
  return DateTimeExtensions::IsExpired(openTime) ? Status::ReadyToSpin : Status::Waiting;
}

std::int64_t SpinWheel::SecondsTillOpening() { return CountDown(openTime, GameManager::Cfg().SpinWheelTimer); }

void SpinWheel::StartUnlocking() { openTime = SecondsFromNow(GameManager::Cfg().SpinWheelTimer); }

}  // namespace game::model
