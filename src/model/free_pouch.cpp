/*
 * Derives the pouch's status and countdown from one stored open time, which Claim sets anew each
 * time the pouch is taken.
 */
#include "model/free_pouch.h"

#include "flow/game_manager.h"
#include "model/countdown.h"
#include "model/player.h"

namespace game::model {

FreePouch::Status FreePouch::CurrentStatus() const {
  return DateTimeExtensions::IsExpired(openTime) ? Status::Ready : Status::Waiting;
}

int FreePouch::SecondsTillOpening() { return static_cast<int>(CountDown(openTime, Config::FreePouchUnlockSeconds)); }

void FreePouch::SetViewed(bool viewed) {
  // Ignored while the pouch is waiting, so the next one is still new when it becomes ready.
  if (CanBeOpened()) isNew = !viewed;
}

int FreePouch::Claim() {
  openTime = SecondsFromNow(Config::FreePouchUnlockSeconds);
  isNew = true;
  // Islands count from 1: with a first identifier of 20, island 3 gives 22.
  return Config::FreePouchChestID + GameManager::Player()->Island - 1;
}

}  // namespace game::model
