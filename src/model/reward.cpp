/*
 * Settles what a spin wheel slot gives this player, drawing the booster or looking up the chest at
 * construction.
 */
#include "model/reward.h"

#include "flow/game_manager.h"
#include "model/booster_prizes.h"
#include "model/model.h"
#include "model/player_manager.h"

namespace game::model {

Reward::Reward(const settings::SpinWheelReward& slot) : reward(slot) {
  using Type = settings::SpinWheelReward::RewardType;
  // Swaps the whole slot before its type is read below, so the replacement is handled by its own
  // type.
  if (slot.type == Type::Booster && !CanWinBoosters()) reward = Config::BoosterFeatureRelatedSpinWheelReward.front();

  amount = reward.amount;
  if (reward.type == Type::Booster) {
    boosterDefinition = Model::GetDefinitions().BoosterWithID(DrawBooster());
  } else if (reward.type == Type::Chest || reward.type == Type::Cards) {
    // The amount is a chest id for the first island: 10 with island 3 unlocked gives 12.
    chestDefinition =
        Model::GetDefinitions().ChestWithID(reward.amount + GameManager::PlayerManager()->LastUnlockedIsland() - 1);
    // One chest, or the lower bound of its common cards.
    amount = reward.type == Type::Chest ? 1 : chestDefinition->commonCards.from;
  }
}

}  // namespace game::model
