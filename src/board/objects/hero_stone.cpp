/*
 * When the stone joins a chain, a projectile flies between hero and stone, and its impact plays
 * the effects. When the stone goes off, the subclass's Apply runs, at most once per enabling
 * because Trigger guards it.
 */
#include "board/objects/hero_stone.h"

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "engine/anim/particle_system.h"
#include "flow/game_manager.h"

namespace game {

using namespace engine;

BOFlags HeroStone::GetFlags() const {
  return BOFlags::Special | BOFlags::Selectable | BOFlags::SelectableAsFirst | BOFlags::CanFall;
}

Routine HeroStone::OnSelected() {
  // LinkToHero and HeroParticles use the hero unchecked, so a colour without a hero ends the
  // routine here.
  if (!GetHero()) co_return;
  co_await LinkToHero([this] {
    if (!IsQuiet()) ImpactEffect->Play();
    HeroParticles().Play(IsQuiet() ? Reach::Alone : Reach::WithChildren);
  });
}

void HeroStone::ActivateLabel() {
  if (const auto owner = GetHero()) ShowLabel(*owner);
}

void HeroStone::Activate(IntPosition, int) {
  if (Trigger()) Apply();
}

std::vector<Ref<Hero>> HeroStone::HeroesIn(Radius radius) const {
  const auto battle = GameManager::Battle();
  // Without a battle, Team falls through to the owner alone, and without an owner the list is
  // empty.
  if (battle && radius == Radius::Team) return battle->heroes;
  if (const auto owner = GetHero()) return {owner};
  return {};
}

std::vector<Ref<Enemy>> HeroStone::LivingEnemies() {
  std::vector<Ref<Enemy>> living;
  if (const auto battle = GameManager::Battle()) {
    for (const auto& enemy : battle->enemies.at(battle->currentWave)) {
      if (enemy && !enemy->IsDead()) living.push_back(enemy);
    }
  }
  return living;
}

void HeroStone::Burst(int particles) { ImpactEffect->Emit(particles); }

}  // namespace game
