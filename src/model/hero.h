#pragma once

#include "board/stone_color.h"
#include "engine/render/sprite.h"
#include "foundation/content/definition_records.h"
#include "model/card_interfaces.h"

namespace game::model {

/// An owned hero card; `game::Hero` is the figure that fights.
class Hero : public IAttributeContainer, public IUpgradableCard, public IDeserializable {
 public:
  Hero() = default;
  explicit Hero(Shared<const HeroDefinition> definition);

  /// Null, with a warning, when the content has no such hero.
  Shared<const HeroDefinition> Definition() const;
  void PostDeserialize(Model& model) override;

  // Levels
  const CardLevel& PreviousLevel() const { return Row(Level - 1); }
  const CardLevel& CurrentLevel() const { return Row(Level); }
  const CardLevel& NextLevel() const { return Row(Level + 1); }
  bool HasNextLevel() const override;
  int RequiredCardsForNextLevel() const override;
  int RequiredGoldForNextLevel() const override;

  // Attributes
  int HealthBase() const override { return CurrentLevel().health; }
  float CritBase() const override { return CurrentLevel().crit; }
  /// With the team's multiplier, raised to an even number.
  int AttackPowerBase() const override;
  int HealingPowerBase() const override { return CurrentLevel().healingPower; }

  // Looks, from the battle template
  engine::Sprite GetAvatar() const { return GetAvatar(Level); }
  engine::Sprite GetAvatar(int level) const;
  engine::Sprite GetLockedAvatar(int level) const;
  engine::Sprite GetHeroDiamonsGlow() const;
  StoneColor GetHunterColor() const;
  /// The level of the hero's special stones, from 0.
  int GetStoneLevel() const;

  int HeroIdentifier = 0;

 private:
  const CardLevel& Row(int level) const;

  mutable Shared<const HeroDefinition> definition;
};

}  // namespace game::model
