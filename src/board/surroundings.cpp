/*
 * Passes the board's requests on to the sound player and the battle, fetching them anew on each
 * call. When the one needed is absent, actions do nothing and queries return null, nothing or
 * false.
 */
#include "board/surroundings.h"

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "flow/game_manager.h"
#include "flow/sound.h"

namespace game::surroundings {

void PlaySound(std::string_view name) {
  if (const auto sound = GameManager::Sound()) sound->Play(name);
}

engine::Ref<Hero> HeroOfColor(StoneColor color) {
  const auto battle = GameManager::Battle();
  return battle ? battle->GetHeroByColor(color) : nullptr;
}

std::optional<engine::Vec2> StoneDestination(StoneColor color) {
  const auto battle = GameManager::Battle();
  // Stone::ExecRemove shrinks the stone on the spot when this returns nothing, so an inactive hero
  // receives no flights.
  if (!battle || !battle->HasHeroActive(color)) return std::nullopt;
  return battle->StoneDestination(color);
}

bool HeroesAreReviving() {
  const auto battle = GameManager::Battle();
  // The member is compared as a number; anything above zero means a revival is going on.
  return battle && battle->isReviving > 0;
}

void HealHeroes(float percentage) {
  if (const auto battle = GameManager::Battle()) battle->HealAllHeroesByPercentage(percentage);
}

void SplashFrontEnemy() {
  const auto battle = GameManager::Battle();
  // Both the battle and its current enemy may be missing.
  if (const auto enemy = battle ? battle->GetCurrentEnemy() : nullptr) enemy->PlaySplashAnimation();
}

void AnnounceShuffle() {
  if (const auto battle = GameManager::Battle()) battle->PlayShuffleLabelAnimation("shuffle");
}

void LoseBattle() {
  if (const auto battle = GameManager::Battle()) battle->GameLost();
}

}  // namespace game::surroundings
