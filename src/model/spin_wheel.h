#pragma once

#include <cstdint>

#include "foundation/core/date_time_extensions.h"

namespace game::model {

/// The wait between two spins of the wheel.
class SpinWheel {
 public:
  enum class Status { Waiting, ReadyToSpin };

  Status CurrentStatus() const;
  bool CanBeOpened() const { return CurrentStatus() == Status::ReadyToSpin; }
  std::int64_t SecondsTillOpening();
  void StartUnlocking();

  // Kept for the file
  std::int64_t startedUnlockUptime = 0;
  std::int64_t readyToOpenUptime = 0;

  engine::DateTime openTime = DateTimeExtensions::GetInvalid();
};

}  // namespace game::model
