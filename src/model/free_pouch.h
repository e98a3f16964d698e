#pragma once

#include "foundation/core/date_time_extensions.h"

namespace game::model {

/// The store's free pouch, which comes back some hours after it was taken.
class FreePouch {
 public:
  enum class Status { Waiting, Ready };

  Status CurrentStatus() const;
  bool CanBeOpened() const { return CurrentStatus() == Status::Ready; }
  int SecondsTillOpening();
  /// False while a ready pouch has not been looked at.
  bool Viewed() const { return !isNew || !CanBeOpened(); }
  void SetViewed(bool viewed);
  /// Starts the wait, and gives the identifier of the pouch of the player's island.
  int Claim();

  // Kept for the file
  int startedUnlockUptime = 0;
  int readyToOpenUptime = 0;

  bool isNew = true;
  engine::DateTime openTime = DateTimeExtensions::GetInvalid();
};

}  // namespace game::model
