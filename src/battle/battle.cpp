/*
 * Answers questions about the fighters and passes display requests on. The hero and enemy searches
 * share one helper that walks a list in order and gives null when nothing fits. The enemy searches
 * go through CurrentEnemies, so they see the current wave alone and find nothing before the waves
 * stand. The label and combo calls keep no state here and go straight to the label manager or the
 * top bar.
 */
#include "battle/battle.h"

#include <algorithm>

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/hud/top_bar.h"
#include "board/board.h"
#include "board/objects/stone.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/core/random.h"
#include "flow/game_manager.h"

namespace game {

using namespace engine;

namespace {

// The predicate receives the actor itself, so the list must hold no null entries. With several
// matches the earliest in the list wins.
template <class T, class Predicate>
Ref<T> FirstOf(const std::vector<Ref<T>>& actors, Predicate matches) {
  const auto found = std::ranges::find_if(actors, [&](const Ref<T>& actor) { return matches(*actor); });
  return found == actors.end() ? nullptr : *found;
}

}  // namespace

Ref<Hero> Battle::GetHeroByColor(StoneColor color) const {
  return FirstOf(heroes, [color](const Hero& hero) { return hero.color == color; });
}

Ref<Hero> Battle::GetHeroByID(int id) const {
  return FirstOf(heroes, [id](const Hero& hero) { return hero.Identifier() == id; });
}

Ref<Hero> Battle::GetRandomHero() const {
  // Callers ask only while someone lives; with nobody alive the draws would never end.
  Ref<Hero> hero;
  do {
    hero = heroes[Random().Range(0, GetHeroAmount())];
  } while (hero->IsDead());
  return hero;
}

int Battle::GetHeroPosition(const Hero& hero) const {
  // Compares addresses, not IDs or colours: another Hero object with the same ID still gives -1.
  const auto found = std::ranges::find(heroes, &hero, &Ref<Hero>::Get);
  return found == heroes.end() ? -1 : static_cast<int>(found - heroes.begin());
}

bool Battle::HasDeadHeroes() const { return std::ranges::any_of(heroes, &Hero::IsDead); }

bool Battle::HasHeroActive(StoneColor color) const {
  const Ref<Hero> hero = GetHeroByColor(color);
  // Looks at whether the wave has entries, not whether they live, so a wave of dead enemies still
  // counts as present.
  return !CurrentEnemies().empty() && hero && !hero->IsDead() && hero->CanAttack() && hero->IsDD();
}

Vec2 Battle::StoneDestination(StoneColor color) const {
  // Ask only for a colour that a hero of the team has, since the search result is used directly.
  return GetHeroByColor(color)->Host().Position() - Vec2(0, 0.75f);
}

void Battle::RefreshAllHeroAttacks(Actor& target) {
  for (const auto& hero : heroes) hero->RefreshAttackDisplayed(target);
}

const Battle::Wave& Battle::CurrentEnemies() const {
  // A shared empty wave lets the function return a reference even when the index is -1 or past the
  // last wave, so callers can loop over the result without checking.
  static const Wave none;
  return currentWave >= 0 && currentWave < std::ssize(enemies) ? enemies[currentWave] : none;
}

Ref<Enemy> Battle::GetCurrentEnemy() const {
  return FirstOf(CurrentEnemies(), [](const Enemy& enemy) { return !enemy.IsDead(); });
}

Ref<Enemy> Battle::GetEnemyByID(int id) const {
  return FirstOf(CurrentEnemies(), [id](const Enemy& enemy) { return enemy.Identifier() == id; });
}

void Battle::UpdateHeroStoneMaterial(Hero& hero) {
  for (const auto& tile : board->Tiles()) {
    if (const auto stone = tile->GetStone(); stone && stone->color == hero.color) stone->UpdateMaterial(hero);
  }
}

void Battle::UpdateStoneMaterial() {
  for (const auto& tile : board->Tiles()) {
    if (const auto stone = tile->GetStone()) stone->UpdateMaterial();
  }
}

void Battle::PlayComboLabelAnimation(const std::string& textKey) {
  GameManager::FloatingLabelManager()->PlayComboAnimation(textKey);
}

void Battle::PlayShuffleLabelAnimation(const std::string& textKey) {
  GameManager::FloatingLabelManager()->PlayShuffleAnimation(textKey);
}

void Battle::PlayBlockLabelAnimation(const std::string& textKey) {
  GameManager::FloatingLabelManager()->PlayBlockAnimation(textKey);
}

void Battle::PlayBonusWave() { GameManager::FloatingLabelManager()->PlayBonusWave(); }

void Battle::PlayComboConnectionAnimation(int count) {
  if (topBar) topBar->SetCombo(count);
}

}  // namespace game
