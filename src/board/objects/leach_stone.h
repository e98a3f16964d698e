#pragma once

#include "board/objects/hero_stone.h"

namespace game {

/// Lets its hero heal by a share of the damage of the next shots.
class LeachStone : public HeroStone {
 public:
  float Percentage = 0.1f;
  int Turns = 1;

  void Bind(engine::Fields& fields) override;
  static void DoLeach(Hero& instigator, Enemy& target, int damage);

 private:
  void Apply() override;
  void ShowLabel(Hero& owner) override;
};

}  // namespace game
