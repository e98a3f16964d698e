#pragma once

#include "board/objects/hero_stone.h"

namespace game {

/// Strengthens healing and damage for some turns.
class AuraStone : public HeroStone {
 public:
  float HealBoost = 1.5f;
  float DamageBoost = 1.5f;
  int Turns = 1;
  Radius ApplyTo = Radius::Team;

  void Bind(engine::Fields& fields) override;

 private:
  void Apply() override;
  void ShowLabel(Hero& owner) override;
};

}  // namespace game
