/*
 * Apply stores the share and its turns on the hero; the static methods work from the hero's Splash
 * afterwards. ForeseeSplash announces the damage and DoSplash deals it, both through ShareFor, so
 * the two amounts agree as long as Splash and the immunities stay the same.
 */
#include "board/objects/splash_stone.h"

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(SplashStone);

void SplashStone::Bind(Fields& fields) {
  HeroStone::Bind(fields);
  fields("Percentage", Percentage);
  fields("Turns", Turns);
}

void SplashStone::ShowLabel(Hero& owner) { GameManager::FloatingLabelManager()->PlaySplashStone(owner); }

void SplashStone::Apply() {
  if (const auto owner = GetHero()) owner->AddSplash(Turns, Percentage);
  Burst();
}

int SplashStone::ShareFor(const Hero& instigator, const Enemy& enemy, int damage) {
  // The fraction is dropped: a Splash of 0.5 turns 25 damage into 12.
  return enemy.IsImmuneTo(instigator.GetColor()) ? 0 : static_cast<int>(instigator.Splash * damage);
}

void SplashStone::ForeseeSplash(Hero& instigator, int damage) {
  for (const auto& enemy : GameManager::Battle()->CurrentEnemies()) {
    if (enemy) enemy->WillTakeDamage(instigator, ShareFor(instigator, *enemy, damage));
  }
}

void SplashStone::DoSplash(Hero& instigator, Enemy&, int damage, StoneColor color) {
  const Battle::Wave wave = GameManager::Battle()->CurrentEnemies();
  // The enemy that was shot is not left out, so if it is in the wave it takes its share as well.
  for (const auto& enemy : wave) {
    if (!enemy) continue;
    enemy->TakeDamage(instigator, ShareFor(instigator, *enemy, damage));
    // Runs on the hero, so it does not depend on the stone. A wave of one entry gets three plays,
    // a larger one a single play per enemy; empty entries count towards the size.
    instigator.StartRoutine(RepeatAnimation(enemy, color, wave.size() > 1 ? 1 : 3));
  }
}

Routine SplashStone::RepeatAnimation(Ref<Enemy> enemy, StoneColor color, int times) {
  // The enemy is checked before each play, as it may have gone during the wait.
  for (int i = 0; i < times && enemy; ++i) {
    PlayAnimation(*enemy, color);
    co_await Seconds(0.1f);
  }
}

void SplashStone::PlayAnimation(Enemy& enemy, StoneColor color) {
  // Other colours show nothing.
  if (color == StoneColor::Orange) enemy.PlaySplashAnimation();
  if (color == StoneColor::Blue) enemy.PlayLightningAnimation();
}

}  // namespace game
