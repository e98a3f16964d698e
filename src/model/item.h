/*
 * Pairs an item's saved identifier with its definition, and answers each attribute from the
 * definition's row for the current level. The definition has to be set, by the constructor or by
 * PostDeserialize, before levels, costs or attributes are read.
 */
#pragma once

#include <string>

#include "foundation/content/definition_records.h"
#include "model/card_interfaces.h"

namespace game::model {

/// An owned item card.
class Item : public IAttributeContainer, public IUpgradableCard, public IDeserializable {
 public:
  // Leaves the definition null until PostDeserialize has run.
  Item() = default;
  explicit Item(Shared<const ItemDefinition> definition);

  Shared<const ItemDefinition> Definition() const { return definition; }
  void PostDeserialize(Model& model) override;
  // Works without a definition too, and then gives the bare identifier.
  std::string ToString() const;

  // Levels
  const CardLevel& PreviousLevel() const { return Row(Level - 1); }
  const CardLevel& CurrentLevel() const { return Row(Level); }
  // Ask HasNextLevel first, because the last level has no row after it.
  const CardLevel& NextLevel() const { return Row(Level + 1); }
  bool HasNextLevel() const override;
  int RequiredCardsForNextLevel() const override { return GetRequiredCardsForLevel(Level); }
  int RequiredGoldForNextLevel() const override;
  int GetRequiredCardsForLevel(int level) const;

  // Attributes
  int HealthBase() const override { return CurrentLevel().health; }
  float CritBase() const override { return CurrentLevel().crit; }
  // The plain figure of the row; the team's multiplier is applied to heroes, not here.
  int AttackPowerBase() const override { return CurrentLevel().attackPower; }
  int HealingPowerBase() const override { return CurrentLevel().healingPower; }

  // In the current player's team
  bool IsEquipped() const { return GetHeroEquip() != nullptr; }
  /// The slot that holds this item, or null.
  Shared<HeroEquip> GetHeroEquip() const;
  /// Whether it can be sacrificed to another item.
  bool IsFusable() const;

  int ItemIdentifier = 0;

 private:
  const CardLevel& Row(int level) const;

  // Not looked up again on demand, as a hero's is.
  Shared<const ItemDefinition> definition;
};

}  // namespace game::model
