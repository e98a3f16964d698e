/*
 * Reads an item card's levels and upgrade costs from its definition, and finds out from the
 * current player's team whether the item is in use.
 */
#include "model/item.h"

#include "flow/game_manager.h"
#include "model/model.h"
#include "model/player.h"

namespace game::model {

Item::Item(Shared<const ItemDefinition> definition) : ItemIdentifier(definition->identifier), definition(definition) {}

void Item::PostDeserialize(Model& model) { definition = model.GetDefinitions().ItemWithID(ItemIdentifier); }

std::string Item::ToString() const { return definition ? definition->ToString() : std::to_string(ItemIdentifier); }

const CardLevel& Item::Row(int level) const { return definition->levels.at(level - 1); }

bool Item::HasNextLevel() const { return Level < std::ssize(definition->levels); }

// The row is the level being left and the column the item's quality: going from level 3 to 4 reads
// row 3.
int Item::GetRequiredCardsForLevel(int level) const {
  return Config::UpgradeCardsRequired.at(level).at(static_cast<int>(definition->quality));
}

int Item::RequiredGoldForNextLevel() const {
  return Config::UpgradeGoldRequired.at(Level).at(static_cast<int>(definition->quality));
}

Shared<HeroEquip> Item::GetHeroEquip() const {
  for (const auto& slot : GameManager::Player()->Team->MemberHeroes) {
    // Matched by identifier, so the slot's item pointer need not be set.
    if (slot->EquippedItemIdentifier == ItemIdentifier) return slot;
  }
  return nullptr;
}

bool Item::IsFusable() const {
  // The item must have more than its first card to show, and there must be another item to receive
  // it.
  return !IsEquipped() && (Level > 1 || CollectedCards > 1) && GameManager::Player()->Items.size() > 1;
}

}  // namespace game::model
