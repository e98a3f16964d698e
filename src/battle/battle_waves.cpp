/*
 * Carries a battle from one wave to the next, or to its end. NextWave goes on only when the
 * enemies of the current wave are dead; then WinLevel closes the level, or SetupWave brings in the
 * next wave. Both paths pass through WaveWon, which before a win may run the bonus wave and turn
 * unused charge and special stones into gold. currentWave keeps the index of the cleared wave
 * until SetupWave replaces it. ForceKillWave enters the same path through a turn of its own.
 */
#include <algorithm>

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/actors/world.h"
#include "battle/battle.h"
#include "battle/hud/top_bar.h"
#include "board/board.h"
#include "effects/anim/anim_util.h"
#include "effects/labels/floating_label.h"
#include "effects/screen/background.h"
#include "effects/screen/background_island.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "flow/game_camera.h"
#include "flow/game_manager.h"
#include "flow/level_state.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/log.h"
#include "foundation/core/utils.h"
#include "model/player_manager.h"

namespace game {

using namespace engine;

namespace {

/// Plays a label of its own, outside the queue.
void Announce(Tween (FloatingLabel::*animation)(Callback<>), std::string_view sound) {
  const Ref<FloatingLabel> label = FloatingLabel::GetNew();
  ((*label).*animation)({label, [label] { Destroy(label); }});
  GameManager::Sound()->Play(sound);
}

bool HoldsSpecialStone(const Ref<Tile>& tile) { return tile->IsSpecial(); }

}  // namespace

Routine Battle::NextWave() {
  if (gameEnded) co_return;
  for (const Ref<Enemy>& enemy : Wave(CurrentEnemies())) {
    // A dying enemy gets 0.35 s to finish before it is checked. One that still lives ends the
    // routine, and the wave goes on.
    if (enemy->WillDie()) co_await Seconds(0.35f);
    if (!enemy->IsDead()) co_return;
  }
  if (CheckWin()) {
    co_await WinLevel();
    co_return;
  }

  co_await Seconds(0.5f);
  Announce(&FloatingLabel::PlayWaveClearAnimation, Sound::Game_Wave_Clear);
  co_await Seconds(1.5f);
  co_await WaveWon(false);

  if (enemies.at(currentWave + 1).back()->Definition().tracked) {
    constexpr float BossIntroLength = 1.54f;
    Announce(&FloatingLabel::PlayBossAnimation, Sound::BG_Boss_Intro);
    // The boss music starts after 1.54 s while this routine waits 2.5 s, so it has played for
    // about a second when the wave is set up.
    Utils::DispatchAfter0(*this, [] { GameManager::Sound()->Play(Sound::BG_Boss); }, BossIntroLength);
    co_await Seconds(2.5f);
  }
  co_await SetupWave(currentWave + 1);
}

Routine Battle::WinLevel() {
  co_await WaveWon(true);
  GameWon();
}

Routine Battle::WaveWon(bool gamewon) {
  // Stays set through the waits and the bonus wave below, and is cleared on the single way out.
  GameManager::pausedMinimize = true;
  if (!gamewon) {
    OnWaveCompleted.Raise(currentWave);
  } else if (!GameManager::PlayerManager()->IsInTutorial()) {
    co_await Seconds(2);
    if (HasBonusWave()) co_await BonusWave();
  }
  GameManager::pausedMinimize = false;
  co_await NextFrame();
}

bool Battle::HasBonusWave() const {
  const auto hasSomethingLeft = [](const Ref<Hero>& hero) { return hero->Charge > 0 || hero->HasSpecialStoneReady(); };
  return std::ranges::any_of(heroes, hasSomethingLeft) || std::ranges::any_of(board->Tiles(), HoldsSpecialStone);
}

Routine Battle::BonusWave() {
  // One charge pays one unit and a special stone two: a hero with 3 charges and a stone ready
  // brings 3 + 2 = 5 units.
  const int unit = Actor::MulRounded(levelInfo->GetIsland(), Config::BonusWaveCoinMultiplier);
  const int goldBefore = goldCount;
  // Read before the loop, since CashIn drains the charges and the answer would then be no.
  const bool anyCharge = std::ranges::any_of(heroes, [](const Ref<Hero>& hero) { return hero->Charge > 0; });
  board->SetPaused(true);
  co_await Seconds(0.5f);
  ContentManager::GetItem("BonusWaveEffect", this);
  PlayBonusWave();
  co_await Seconds(0.75f);

  for (const Ref<Hero>& hero : std::vector(heroes)) co_await CashIn(hero, unit);
  if (anyCharge) co_await Seconds(0.5f);
  for (const Ref<Tile>& tile : board->Tiles()) {
    if (!HoldsSpecialStone(tile)) continue;
    board->CrushBlock(tile);
    AnimUtil::PlayRingAnimation(tile->AnimSprite());
    AddFloatingGold(2 * unit, tile->Host().Position());
    co_await Seconds(0.25f);
  }
  if (goldCount > goldBefore) co_await Seconds(0.5f);
}

// Taken by value, the reference lives in the coroutine's own frame and stays valid across the
// waits.
Routine Battle::CashIn(Ref<Hero> hero, int unit) {
  if (hero->Charge > 0) co_await Seconds(0.5f);
  while (hero->Charge > 0) {
    co_await Seconds(0.075f);
    hero->DischargeOne();
    AddFloatingGold(unit, hero->Host().Position() + Vec2(Random().Range(-1.f, 1.f), 2));
  }
  if (!hero->HasSpecialStoneReady()) co_return;
  co_await Seconds(0.5f);
  AddFloatingGold(2 * unit, hero->Host().Position() - Vec2(0, 1.5f));
  hero->DestoySpecialStoneProgress();
}

Routine Battle::SetupWave(int wave) {
  if (wave >= levelInfo->num_waves) co_return;
  const Ref<Background> background = GameManager::LevelState()->background;
  // Waves count from 0, so in a boss level of 3 waves this is wave 2.
  const bool isDragonWave = levelInfo->IsBossLevel() && wave == levelInfo->num_waves - 1;
  // Noted before the ground is lowered, so that it can return to the same height.
  const float groundY = background->bgBottom->LocalPosition().y;
  if (wave > 0) background->SetIslandMovementEffect();
  GameManager::Sound()->Play(Sound::Game_Wave_Next);
  currentWave = wave;
  if (topBar) topBar->SetVisible(false);
  StepIslands(wave);

  if (isDragonWave) {
    GameManager::MainCamera()->ZoomIn({0, 4}, 7, 1);
    tween::MoveLocalY(background->bgBottom, -1, 1.25f);
    co_await tween::MoveY(heroesCanvas, -2, 1.25f);
  } else {
    co_await Seconds(1);
  }

  for (const Ref<Enemy>& enemy : Wave(CurrentEnemies())) co_await enemy->ShowEnemyIntroduction();
  if (isDragonWave) {
    tween::MoveLocalY(background->bgBottom, groundY, 0.6f).SetDelay(0.4f);
    tween::MoveY(heroesCanvas, 0, 0.6f).SetDelay(0.4f);
  }

  for (const auto& enemy : CurrentEnemies()) enemy->ShowEnemyHealthBar(true);
  if (isDragonWave) {
    // Delay and tween add up to 1 s, as in the moves above and the wait below, so both kinds of
    // wave go on after the same time.
    co_await GameManager::MainCamera()->ZoomOut(0.6f).SetDelay(0.4f);
  } else {
    co_await Seconds(1);
  }

  if (topBar) topBar->SetVisible(true);
  if (CurrentEnemies().size() > 1) IntroduceMultipleEnemies();
  ShowWaveNumber();
}

void Battle::StepIslands(int wave) {
  auto& islands = GameManager::LevelState()->background->islands;
  // Indexes outside the level are skipped: with 3 waves, wave 0 steps islands 1 and 0, and wave 2
  // steps 1, 0 and 2.
  for (const int index : {wave - 1, wave + 1, wave - 2, wave}) {
    if (index >= 0 && index < levelInfo->num_waves) islands.at(index).NextStep();
  }
}

void Battle::ForceKillWave() {
  if (IsTurnRunning() || gameEnded) return;
  Log::d("Kill all enemies in current wave. You cruel monster!");
  for (const auto& enemy : CurrentEnemies()) {
    // A foe that shrugs off one colour falls to a hero of another.
    const auto hero = std::ranges::find_if(heroes, [&](const auto& h) { return !enemy->IsImmuneTo(h->GetColor()); });
    // The damage equals the remaining health. When the enemy is immune to the colours of all
    // heroes the first hero strikes, so heroes must not be empty.
    enemy->TakeDamage(**(hero != heroes.end() ? hero : heroes.begin()), enemy->Health);
  }
  // A turn of its own: a second press or a chain meanwhile would bring on a wave beside this one.
  phase = Phase::Fighting;
  board->SetPaused(true);
  StartRoutine(ForcedWaveTurn());
}

Routine Battle::ForcedWaveTurn() {
  co_await NextWave();
  NextTurn();
}

}  // namespace game
