/*
 * Converts a daily event between definitions and identifiers: the constructor notes the
 * identifiers of the definitions it is given, and PostDeserialize looks the definitions up again
 * from them.
 */
#include "model/game_event.h"

#include "model/model.h"

namespace game::model {

GameEvent::GameEvent(int eventId, Shared<const ChestDefinition> rewardChest,
                     std::vector<Shared<const MonsterDefinition>> enemies)
    : EventId(eventId), RewardChestId(rewardChest->identifier), rewardChest(rewardChest), monsters(std::move(enemies)) {
  // Reads the member, because `enemies` has already been moved from.
  for (const auto& monster : monsters) MonsterIds.push_back(monster->identifier);
}

void GameEvent::PostDeserialize(Model& model) {
  rewardChest = model.GetDefinitions().ChestWithID(RewardChestId);
  // Cleared first, so that a repeated call does not list the monsters twice.
  monsters.clear();
  for (const int id : MonsterIds) monsters.push_back(model.GetDefinitions().MonsterWithID(id));
}

}  // namespace game::model
