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
  /// Announces to every enemy of the wave its share of a shot of `damage` that is on its way.
  static void ForeseeSplash(Hero& instigator, int damage);
  /// Hits every enemy of the wave with its share of the shot of `damage` that landed on `target`.
  static void DoSplash(Hero& instigator, Enemy& target, int damage, StoneColor color);
  static void PlayAnimation(Enemy& enemy, StoneColor color);

 private:
  void Apply() override;
  void ShowLabel(Hero& owner) override;
  /// Nothing for an enemy that shrugs off the hero's colour.
  static int ShareFor(const Hero& instigator, const Enemy& enemy, int damage);
  static engine::Routine RepeatAnimation(engine::Ref<Enemy> enemy, StoneColor color, int times);
};

}  // namespace game
