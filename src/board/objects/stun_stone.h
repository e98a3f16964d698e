#pragma once

#include "board/objects/hero_stone.h"

namespace game {

/// Stuns the first living enemy.
class StunStone : public HeroStone {
 public:
  int Turns = 1;

  void Bind(engine::Fields& fields) override;
  void ApplyStun(Enemy& enemy);

 private:
  void Apply() override;
  void ShowLabel(Hero& owner) override;
};

}  // namespace game
