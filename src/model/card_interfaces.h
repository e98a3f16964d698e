#pragma once

#include "model/fwd.h"

namespace game::model {

/// The combat values of a hero, an item, a team slot or a monster. What a kind does not have is 0.
class IAttributeContainer {
 public:
  virtual ~IAttributeContainer() = default;

  virtual int HealthBase() const = 0;
  virtual float CritBase() const { return 0; }
  virtual int AttackPowerBase() const = 0;
  virtual int HealingPowerBase() const { return 0; }
  virtual int HealthBonus() const { return 0; }
  virtual float CritBonus() const { return 0; }
  virtual int AttackPowerBonus() const { return 0; }
  virtual int HealingPowerBonus() const { return 0; }
  virtual int TurnsToAttack() const { return 0; }
};

/// A card that rises in level by collecting more of its kind.
class IUpgradableCard {
 public:
  virtual ~IUpgradableCard() = default;

  virtual bool HasNextLevel() const = 0;
  // These two are meaningful only while there is a next level.
  virtual int RequiredCardsForNextLevel() const = 0;
  virtual int RequiredGoldForNextLevel() const = 0;

  bool CanBeLeveledUp() const { return HasNextLevel() && CollectedCards >= RequiredCardsForNextLevel(); }
  bool IsNew() const { return New != 0; }

  int Level = 1;
  int CollectedCards = 1;
  /// 1 until the player has looked at the card.
  int New = 0;
};

/// A saved record that refers to content or to other records by identifier.
class IDeserializable {
 public:
  virtual ~IDeserializable() = default;
  /// Binds those references after a load.
  virtual void PostDeserialize(Model& model) = 0;
};

}  // namespace game::model
