/*
 * Keeps the player's place in the daily event's cycle, and passes the binding after a load on to
 * the event in progress.
 */
#include "model/daily_event.h"

#include "model/countdown.h"

namespace game::model {

DailyEvent::Status DailyEvent::CurrentStatus() const {
  if (DateTimeExtensions::IsValid(LastCompletedDate) && DateTimeExtensions::IsExpired(LastCompletedDate))
    return Status::Cooldown;
  return EventInProgress ? Status::Received : Status::WaitingForEvent;
}

engine::TimeSpan DailyEvent::TimeSpanTillNextEvent() {
  // Not const, because CountDown may pull the stored date itself closer.
  return engine::TimeSpan::FromSeconds(static_cast<double>(CountDown(LastCompletedDate, SecondsInOneDay)));
}

void DailyEvent::PostDeserialize(Model& model) {
  // Having no event in progress is a normal state, with nothing to bind.
  if (EventInProgress) EventInProgress->PostDeserialize(model);
}

}  // namespace game::model
