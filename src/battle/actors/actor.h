#pragma once

#include <string>

#include "board/stone_color.h"
#include "engine/scene/component.h"

namespace game {

/// A quiet hit shows no particles on an enemy.
enum class HitFlags { Normal, Quiet };

/// One who takes part in a battle. A shot is projected, announced with `WillTakeDamage`, projected again when it lands,
/// and then taken; a hit has the colour of its instigator.
class Actor : public engine::Component {
 public:
  /// The ceiling of the product in single precision.
  static int MulRounded(int amount, float factor);

  // Who it is
  virtual int Identifier() const = 0;
  virtual std::string ToString() const = 0;
  virtual StoneColor GetColor() const = 0;
  virtual bool IsHostile() const = 0;

  // How it is
  virtual bool IsDead() const = 0;
  /// The damage that is on its way will kill it.
  virtual bool WillDie() const = 0;
  virtual bool CanAttack() const = 0;

  // Hits and heals
  virtual int ProjectedDamage(const Actor& instigator, int damage) const = 0;
  virtual int ProjectedHeal(const Actor& instigator, int heal) const = 0;
  virtual void WillTakeDamage(Actor& instigator, int damage) = 0;
  virtual void TakeDamage(Actor& instigator, int damage, HitFlags flags = HitFlags::Normal) = 0;
  virtual void GetHeal(Actor& instigator, int heal) = 0;
  virtual void JustDied(Actor& instigator, int overkill) = 0;

  // Turns
  /// Its own part of the turn starts.
  virtual void BeginTurn() = 0;
  /// The whole battle's turn ends.
  virtual void EndTurn() = 0;

 protected:
  /// What `giver` can put into a hit or a heal: nothing while stunned, and a small share while dead.
  static int Effort(const Actor& giver, int amount);
};

}  // namespace game
