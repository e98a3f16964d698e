/*
 * Keeps a team slot's two cards in step with their identifiers, and finds the cards again from
 * those identifiers after a load.
 */
#include "model/hero_equip.h"

#include "model/model.h"
#include "model/player.h"

namespace game::model {

HeroEquip::HeroEquip(Shared<model::Hero> hero, Shared<Item> equippedItem) {
  SetHero(std::move(hero));
  SetEquippedItem(std::move(equippedItem));
}

void HeroEquip::SetHero(Shared<model::Hero> card) {
  hero = std::move(card);
  HeroIdentifier = hero ? hero->HeroIdentifier : 0;
}

void HeroEquip::SetEquippedItem(Shared<Item> card) {
  equippedItem = std::move(card);
  EquippedItemIdentifier = equippedItem ? equippedItem->ItemIdentifier : 0;
}

// Needs a hero in the slot, unlike the base attributes, which give 0 without one.
int HeroEquip::DeathCount() const { return hero->Definition()->deathCount; }

void HeroEquip::PostDeserialize(Model& model) {
  // Model::Install makes the loaded record current before its post-load steps, so this searches
  // that record.
  hero = model.Player()->OwnedHeroWithIdentifier(HeroIdentifier);
  equippedItem = model.Player()->OwnedItemWithIdentifier(EquippedItemIdentifier);
}

}  // namespace game::model
