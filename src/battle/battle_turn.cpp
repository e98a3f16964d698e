#include <algorithm>

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "battle/combat_log.h"
#include "board/board.h"
#include "effects/labels/floating_label_manager.h"
#include "effects/screen/fx_utils.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"

namespace game {

using namespace engine;

namespace {

constexpr Seconds ShotDelay{0.075f};
/// Long enough for the last shot to land.
constexpr Seconds LandingDelay{0.25f};
constexpr float StepTime = 0.2f;

/// A little up, and towards the enemies.
Vec2 FiringPosition(const Hero& hero) {
  constexpr Vec2 Enemies{0, 12};
  return hero.originalPosition + Vec2(Normalized(Enemies - hero.originalPosition).x, 0.5f);
}

}  // namespace

void Battle::StartHeroTurn() {
  // Stones also go between turns, when they are crushed or a board is made solvable.
  if (phase != Phase::Clearing || gameEnded) return;
  phase = Phase::Fighting;
  StartRoutine(HeroTurn());
}

Routine Battle::HeroTurn() {
  const int firstWave = currentWave;
  const auto hasCharge = [](const Ref<Hero>& hero) { return hero->Charge > 0; };
  bool healed = false;
  for (int pass = 0; pass == 0 || (pass == 1 && std::ranges::any_of(heroes, hasCharge)); ++pass) {
    for (const Ref<Hero>& hero : std::vector(heroes)) {
      co_await HeroActs(hero, healed);
      if (gameEnded) co_return;
    }
  }
  for (const auto& hero : heroes) hero->ResetChargeStage1();
  GameManager::Sound()->Play(Sound::Game_TurnEnded);

  // Also after a turn that brought a new wave: its last shot may fell that wave unforeseen, and only this check would
  // end the level then.
  co_await LandingDelay;
  co_await NextWave();
  if (gameEnded) co_return;
  // A new wave does not strike in the turn that brought it.
  if (currentWave != firstWave) co_return NextTurn();
  co_await EnemyTurn();
}

Routine Battle::HeroActs(Ref<Hero> hero, bool& healed) {
  const bool stepsForward = hero->Charge > 0;
  if (stepsForward) co_await tween::Move(hero, FiringPosition(*hero), StepTime);
  hero->BeginTurn();

  if (hero->IsHealer()) {
    // Once any heal of the turn has been given, every healer after it is heard.
    for (const auto& patient : heroes) healed |= patient->DischargeHeal(*hero);
    if (healed) GameManager::Sound()->Play(Sound::Hero_TakeHeal);
    if (hero->IsDD()) co_await Seconds(0.25f);
  }
  if (hero->IsDD()) {
    co_await HeroShoots(hero);
    if (gameEnded) co_return;
  }
  if (!GetCurrentEnemy()) co_await NextWave();
  if (gameEnded) co_return;
  if (stepsForward) tween::MoveLocal(hero, hero->originalPosition, StepTime).SetDelay(0.3f);
}

Routine Battle::HeroShoots(Ref<Hero> hero) {
  while (!GetCurrentEnemy()) {
    co_await NextWave();
    if (gameEnded) co_return;
  }
  hero->PrepareDischarge();
  bool special = hero->SpecialIsNext();
  if (const Ref<Enemy> target = GetCurrentEnemy(); target && hero->Charge > 0) AnnounceShots(*hero, *target);

  while (hero->DischargeOne(GetCurrentEnemy())) {
    CombatLog::DoHit(*hero);
    if (special) co_await Seconds(0.75f);
    co_await ShotDelay;

    const int wave = currentWave;
    co_await NextWave();
    if (gameEnded) co_return;
    if (currentWave != wave) {
      while (!GetCurrentEnemy()) co_await NextFrame();
      RefreshAllHeroAttacks(*GetCurrentEnemy());
    }
    special = hero->SpecialIsNext();
    if (special) co_await Seconds(1.5f);
  }
}

void Battle::AnnounceShots(Hero& hero, const Enemy& target) {
  const bool vulnerable = HasAny(target.Vulnerability, hero.color);
  GameManager::FloatingLabelManager()->PlayCrit(hero, hero.CriticalChain, vulnerable);
  if (hero.CriticalChain || vulnerable) FXUtils::CameraShake(0.25f);
}

Routine Battle::EnemyTurn() {
  Ref<Hero> target = GetHeroByColor(selectedColor);
  if ((!target || target->IsDead()) && !CheckLoss()) target = GetRandomHero();
  for (const Ref<Enemy>& enemy : Wave(CurrentEnemies())) {
    // Without a hero of the chain's colour and with nobody left alive there is no one to strike.
    if (!target) break;
    if (enemy->WillAttack()) {
      co_await enemy->Attack(target);
      if (levelInfo->levelID == Config::TutorialMinLevel + 1) HintAtTurnCounter("tutorial_enemy_attack");
    }
    // Once every hero has fallen the target stays, and the revive offer that the last death brought takes over.
    if ((!target || target->IsDead()) && !CheckLoss()) target = GetRandomHero();
  }

  if (CheckWin()) {
    co_await WinLevel();
  } else if (CheckLoss()) {
    phase = Phase::Fallen;
  } else {
    co_await TickDots();
  }
}

Routine Battle::TickDots() {
  bool ticked = false;
  for (const auto& enemy : CurrentEnemies()) ticked |= enemy->DotTick();
  if (ticked) co_await NextWave();
  NextTurn();
}

void Battle::NextTurn() {
  if (gameEnded) return;
  phase = Phase::Waiting;
  for (const auto& hero : heroes) {
    if (!hero->CanBeRevived()) continue;
    hero->Revive();
    UpdateHeroStoneMaterial(*hero);
  }
  for (const auto& hero : heroes) hero->EndTurn();
  for (const auto& enemy : CurrentEnemies()) enemy->EndTurn();
  PlayComboConnectionAnimation(0);
  StartRoutine(board->UnpauseAfter(0.5f));
  GameManager::Sound()->Play(Sound::Game_TurnBegan);
}

bool Battle::CheckWin() const {
  return currentWave != -1 && !GetCurrentEnemy() && currentWave + 1 >= levelInfo->num_waves;
}

bool Battle::CheckLoss() const { return currentWave != -1 && std::ranges::all_of(heroes, &Hero::IsDead); }

}  // namespace game
