/*
 * Holds a daily event in two forms: public identifiers, and private definitions that
 * PostDeserialize looks up from them. The accessors read only the definitions, so an event built
 * by default has none to give until that call.
 */
#pragma once

#include <vector>

#include "foundation/content/definition_records.h"
#include "model/card_interfaces.h"

namespace game::model {

/// A daily event: monsters, and a chest for beating them.
class GameEvent : public IDeserializable {
 public:
  GameEvent() = default;
  // The reward chest and each of the enemies must not be null, as their identifiers are read at
  // once.
  GameEvent(int eventId, Shared<const ChestDefinition> rewardChest,
            std::vector<Shared<const MonsterDefinition>> enemies);

  Shared<const ChestDefinition> RewardChestDefinition() const { return rewardChest; }
  const std::vector<Shared<const MonsterDefinition>>& MonsterDefinitions() const { return monsters; }
  void PostDeserialize(Model& model) override;

  int EventId = 0;
  int RewardChestId = 0;
  // In the same order as the definitions; a monster that appears twice is listed twice.
  std::vector<int> MonsterIds;

 private:
  Shared<const ChestDefinition> rewardChest;
  std::vector<Shared<const MonsterDefinition>> monsters;
};

}  // namespace game::model
