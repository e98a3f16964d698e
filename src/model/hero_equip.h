#pragma once

#include "model/card_interfaces.h"
#include "model/hero.h"
#include "model/item.h"

namespace game::model {

/// One slot of the team. The base attributes are its hero's, and the bonuses its item's.
class HeroEquip : public IAttributeContainer, public IDeserializable {
 public:
  HeroEquip() = default;
  HeroEquip(Shared<model::Hero> hero, Shared<Item> equippedItem);

  // Either may be null.
  Shared<model::Hero> Hero() const { return hero; }
  void SetHero(Shared<model::Hero> card);
  Shared<Item> EquippedItem() const { return equippedItem; }
  void SetEquippedItem(Shared<Item> card);

  int DeathCount() const;
  void PostDeserialize(Model& model) override;

  int HealthBase() const override { return hero ? hero->HealthBase() : 0; }
  float CritBase() const override { return hero ? hero->CritBase() : 0; }
  int AttackPowerBase() const override { return hero ? hero->AttackPowerBase() : 0; }
  int HealingPowerBase() const override { return hero ? hero->HealingPowerBase() : 0; }
  int HealthBonus() const override { return equippedItem ? equippedItem->HealthBase() : 0; }
  float CritBonus() const override { return equippedItem ? equippedItem->CritBase() : 0; }
  int AttackPowerBonus() const override { return equippedItem ? equippedItem->AttackPowerBase() : 0; }
  int HealingPowerBonus() const override { return equippedItem ? equippedItem->HealingPowerBase() : 0; }

  // 0 for none. The setters above keep them in step.
  int HeroIdentifier = 0;
  int EquippedItemIdentifier = 0;

 private:
  Shared<model::Hero> hero;
  Shared<Item> equippedItem;
};

}  // namespace game::model
