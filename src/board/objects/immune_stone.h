#pragma once

#include "board/objects/hero_stone.h"
#include "board/stone_color.h"

namespace game {

/// Wards off a share of the damage for some turns.
class ImmuneStone : public HeroStone {
 public:
  float Percentage = 1;
  int Turns = 1;
  Radius ApplyTo = Radius::Team;

  void Bind(engine::Fields& fields) override;

 private:
  void Apply() override;
  void ShowLabel(Hero& owner) override;
};

}  // namespace game
