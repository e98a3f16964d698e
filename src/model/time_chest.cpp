/*
 * Links a chest to its definition by identifier, and derives both its status and its remaining
 * wait from the one opening date.
 */
#include "model/time_chest.h"

#include "model/countdown.h"
#include "model/model.h"

namespace game::model {

TimeChest::TimeChest(Shared<const ChestDefinition> definition)
    : ChestIdentifier(definition->identifier), definition(definition) {}

// Looks the definition up by identifier; this must happen before the countdown or `StartUnlocking`
// dereferences it.
void TimeChest::PostDeserialize(Model& model) { definition = model.GetDefinitions().ChestWithID(ChestIdentifier); }

TimeChest::Status TimeChest::CurrentStatus() const {
  return DateTimeExtensions::IsExpired(openTime) ? Status::ReadyToOpen : Status::Unlocking;
}

std::int64_t TimeChest::SecondsTillOpening() { return CountDown(openTime, definition->secondsToUnlock); }

void TimeChest::StartUnlocking() { openTime = SecondsFromNow(definition->secondsToUnlock); }

}  // namespace game::model
