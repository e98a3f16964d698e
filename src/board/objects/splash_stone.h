#pragma once

#include "board/objects/hero_stone.h"
#include "board/stone_color.h"

namespace game {

/// Lets a share of its hero's next shots hit the whole wave.
class SplashStone : public HeroStone {
 public:
  float Percentage = 0.5f;
  int Turns = 1;

  void Bind(engine::Fields& fields) override;
  static void DoSplash(Hero& instigator, Enemy& target, int damage, StoneColor color);
  static void PlayAnimation(Enemy& enemy, StoneColor color);

 private:
  void Apply() override;
  void ShowLabel(Hero& owner) override;
  static engine::Routine RepeatAnimation(engine::Ref<Enemy> enemy, StoneColor color, int times);
};

}  // namespace game
