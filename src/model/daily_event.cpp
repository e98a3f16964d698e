#include "model/daily_event.h"

#include <algorithm>

namespace game::model {

// A played event keeps the button counting for a day from its completion; then the next event may come.
DailyEvent::Status DailyEvent::CurrentStatus() const {
  if (DateTimeExtensions::IsValid(LastCompletedDate) && DateTimeExtensions::IsExpired(LastCompletedDate) &&
      !DateTimeExtensions::IsExpired(LastCompletedDate.AddSeconds(SecondsInOneDay)))
    return Status::Cooldown;
  return EventInProgress ? Status::Received : Status::WaitingForEvent;
}

engine::TimeSpan DailyEvent::TimeSpanTillNextEvent() {
  // A completion that lies ahead (the clock set back) is pulled in to now, so the wait never grows past a day.
  LastCompletedDate = DateTimeExtensions::ClampMax(LastCompletedDate, 0);
  const auto left = DateTimeExtensions::SecondsTill(LastCompletedDate.AddSeconds(SecondsInOneDay));
  return engine::TimeSpan::FromSeconds(static_cast<double>(std::max<std::int64_t>(left, 0)));
}

void DailyEvent::PostDeserialize(Model& model) {
  if (EventInProgress) EventInProgress->PostDeserialize(model);
}

}  // namespace game::model
