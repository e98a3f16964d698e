/*
 * Turns ten keys into the chest of the island that they average to, and leaves the surplus keys
 * with the same average.
 */
#include "model/key_chest.h"

#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/model.h"
#include "model/player_manager.h"

namespace game::model {

engine::Sprite KeyChest::Icon() const {
  return Shared<const ChestDefinition>(Model::GetDefinitions().ChestWithID(0))->Icon();
}

Shared<const ChestDefinition> KeyChest::Open() {
  if (!CanBeOpened()) return nullptr;
  const auto chestOf = [](int island) {
    return Model::GetDefinitions().ChestWithID(Config::FirstKeyChestID + island - 1);
  };
  // Taken before any key leaves. With 12 keys and a sum of 28 it is 2.33, which opens island 2's
  // chest.
  const float average = static_cast<float>(Sum) / static_cast<float>(Keys);
  auto chest = chestOf(engine::RoundToInt(average));
  if (!chest) chest = chestOf(GameManager::PlayerManager()->LastUnlockedIsland());
  Log::d("Open Chest (Keys: %@, Sum: %@)", Keys, Sum);
  Log::d("Definition: %@", chest ? chest->ToString() : "(null)");
  // The keys stay for a chest that the content lacks.
  if (!chest) return nullptr;

  Keys -= KeysToOpen;
  // The fraction is dropped: the 2 keys left in that example keep a sum of 4.
  Sum = static_cast<int>(average * static_cast<float>(Keys));
  return chest;
}

}  // namespace game::model
