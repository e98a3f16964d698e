#pragma once

#include "engine/core/enum.h"

namespace engine {
class JsonFields;
}

namespace game::settings {

/// One field of the spin wheel.
struct SpinWheelReward {
  enum class RewardType { Invalid, Gold, Diamonds, Cards, Chest, Energy, Booster };

  RewardType type = RewardType::Invalid;
  /// For `Chest` and `Cards`, the first identifier of a chest family.
  int amount = -1;
  /// The field's weight in the draw.
  int prob = 15;
  bool canDouble = true;

  void BindJson(engine::JsonFields& fields);
  bool operator==(const SpinWheelReward&) const = default;
};

ENGINE_ENUM(SpinWheelReward::RewardType, Invalid, Gold, Diamonds, Cards, Chest, Energy, Booster)

}  // namespace game::settings
