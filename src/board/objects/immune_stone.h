#pragma once

#include "battle/actors/hero.h"
#include "board/objects/hero_stone.h"

namespace game {

/// Wards off a share of the damage for some turns.
class ImmuneStone : public HeroStone {
 public:
  float Percentage = 1;
  int Turns = 1;
  Radius ApplyTo = Radius::Team;

  void Bind(engine::Fields& fields) override;
  static Hero::ImmunityType GetTypeByColor(StoneColor color);

 private:
  void Apply() override;
  void ShowLabel(Hero& owner) override;
};

}  // namespace game
