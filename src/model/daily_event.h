#pragma once

#include <cstdint>

#include "foundation/core/date_time_extensions.h"
#include "model/game_event.h"

namespace game::model {

/// Where the player stands with the daily event.
class DailyEvent : public IDeserializable {
 public:
  enum class Status { WaitingForEvent, Received, Cooldown };
  static constexpr int SecondsInOneDay = 86400;

  Status CurrentStatus() const;
  engine::TimeSpan TimeSpanTillNextEvent();
  void PostDeserialize(Model& model) override;

  int LastCompletedEventId = 0;
  /// Kept for the file.
  std::int64_t LastCompletedUptime = 0;
  Shared<GameEvent> EventInProgress;
  engine::DateTime LastCompletedDate = DateTimeExtensions::GetInvalid();
};

}  // namespace game::model
