/*
 * Gives heals that come from no hero an Actor to name as their source. Its queries answer with
 * constants and its damage, heal and turn hooks have empty bodies, so it keeps no state and a call
 * on it changes nothing.
 */
#pragma once

#include "battle/actors/actor.h"

namespace game {

/// The neutral actor behind hearts, revives and potions. Nothing touches it.
class World final : public Actor {
 public:
  int Identifier() const override { return -1; }
  std::string ToString() const override { return "World"; }
  StoneColor GetColor() const override { return StoneColor::Null; }
  bool IsHostile() const override { return false; }

  bool IsDead() const override { return false; }
  bool WillDie() const override { return false; }
  bool CanAttack() const override { return false; }

  int ProjectedDamage(const Actor&, int) const override { return 0; }
  int ProjectedHeal(const Actor&, int) const override { return 0; }
  void WillTakeDamage(Actor&, int) override {}
  void TakeDamage(Actor&, int, HitFlags) override {}
  void GetHeal(Actor&, int) override {}
  void JustDied(Actor&, int) override {}

  void BeginTurn() override {}
  void EndTurn() override {}
};

}  // namespace game
