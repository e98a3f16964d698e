#pragma once

#include "foundation/config/spin_wheel_reward.h"
#include "foundation/content/definition_records.h"
#include "model/chest_open_result.h"

namespace game::model {

/// What one field of the spin wheel gives this player.
class Reward {
 public:
  explicit Reward(const settings::SpinWheelReward& slot);

  settings::SpinWheelReward reward;
  /// What a prize of cards turned out to be, once it is granted.
  CardDefinition card;
  int amount = 0;
  Shared<const ChestDefinition> chestDefinition;
  Shared<const BoosterDefinition> boosterDefinition;
};

}  // namespace game::model
