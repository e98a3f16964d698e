/*
 * Runs an enemy's part of the battle turn: the countdown to its attack, the shot itself, and the
 * blocks and spells it sends when a turn ends. WillAttack steps the counter and reports when it
 * reaches zero; Attack flies one shot and deals the damage on landing. EndTurn keeps a separate
 * countdown for each block and passes a due one to ThrowBlock or, if the board doesn't count its
 * asset as a special block, to TriggerSpecialAttack. Spells take effect in a callback at the end
 * of their flight.
 */
#include <algorithm>

#include "battle/actors/actor_effects.h"
#include "battle/actors/enemy.h"
#include "battle/actors/enemy_base.h"
#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "board/board.h"
#include "effects/anim/anim_util.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/content/definition_records.h"
#include "model/tutorial_progress.h"

namespace game {

using namespace engine;

namespace {

/// From an actor's feet to where shots leave and land.
constexpr Vec2 Chest{0, 0.75f};
constexpr float WindUp = 0.45f;
/// The pictures of the shots are drawn at this slant.
constexpr float ProjectileSlant = 50;
constexpr int ProjectileOrder = 122;

}  // namespace

bool Enemy::WillAttack() {
  if (IsDead() || !CanAttack()) return false;
  SetCurrentTurn(currentTurn - 1);
  if (currentTurn < 0) return false;

  BlinkCounter(currentTurn > 0);
  const Tween counter = tween::Sequence(this).Append(tween::Scale(TurnLabel(), currentTurn > 0 ? 2.5f : 0, 0.2f));
  // The reset to Turn waits in the sequence until the label has been gone for 0.9 s, so
  // currentTurn is still 0 at the return below.
  if (currentTurn == 0) counter.AppendInterval(0.9f).AppendCallback([this] { SetCurrentTurn(Turn); });
  counter.Append(tween::Scale(TurnLabel(), 1, 0.1f));
  return currentTurn == 0;
}

Routine Enemy::Attack(Ref<Actor> target) {
  hBase->animator->SetTrigger("Attack");
  PlayOnce("attack", 0.05f);
  const Vec2 from = Host().Position() + Chest;
  const Vec2 to = target->Host().Position() + Chest;
  const Ref<SpriteRenderer> shot = Object::Create("EnemyAmmo", this).Add<SpriteRenderer>();
  shot->Host().SetPosition(from);
  shot->SetSprite(enemyProjectile);
  shot->SetSorting(SortingLayer::Stones, ProjectileOrder);
  shot->SetColor(Color::Clear());
  GameManager::Sound()->Play(attackSoundName);
  GameManager::Sound()->Play(Sound::Enemy_ProjectileShot);
  // The shot stays transparent during the wind-up, which shrinks with the skeleton's speed: at a
  // time scale of 1.5 it lasts 0.3 s.
  co_await Seconds(WindUp / (skeletonAnim ? skeletonAnim->TimeScale() : 1));

  shot->SetColor(Color::White());
  shot->Host().SetRotation(AngleOf(to - from) + ProjectileSlant);
  AnimUtil::Shoot(shot, to, ProjectileFlyTime).OnComplete(this, [this, shot, target] {
    GameManager::Sound()->Play(Sound::Enemy_ProjectileHit);
    // The target may be gone by the time the shot lands. The attack power is read at that moment,
    // not at launch.
    if (target) target->TakeDamage(*this, CurrentAttackPower);
    Destroy(shot);
  });
  co_await Seconds(0.25f);
}

void Enemy::EndTurn() {
  incomingDamage = 0;
  // A hero's special stone is about to be thrown, and one thing flies at a time.
  const bool mustWait = std::ranges::any_of(GameManager::Battle()->heroes, &Hero::HasSpecialStoneReady);
  for (std::size_t i = 0; i < CreateBlockEvery.size() && !IsDead(); ++i) {
    if (--CreateBlockEvery[i] > 0) continue;
    const auto& [creation, asset] = definition->blocks[i];
    // A due block that must wait goes from 0 back to 1, so it falls due again at the next turn's
    // end. Otherwise a creation of 3 fires on every third call.
    CreateBlockEvery[i] = mustWait ? CreateBlockEvery[i] + 1 : creation;
    if (!mustWait) GameManager::Board()->IsSpecialBlock(asset) ? ThrowBlock(asset) : TriggerSpecialAttack(asset);
  }
  if (StunnedTurns > 0) {
    if (--StunnedTurns == 0) RemoveStun();
    dirty = true;
  }
}

void Enemy::ThrowBlock(const std::string& id) {
  Tween flight;
  // The callback writes to a local, so the board has to call it before CreateSpecialBlock returns.
  const Ref<Tile> tile = GameManager::Board()->CreateSpecialBlock(id, [&flight](Tween thrown) { flight = thrown; });
  GameManager::Battle()->PlayBlockLabelAnimation(id);

  // The lesson points at the tile that the block landed on; without one it waits for a throw that lands.
  if (!tile) return;
  const auto tutorial = GameManager::Tutorial();
  if (tutorial->IsEnemySpecialIntroduced(Identifier())) return;
  tutorial->SetEnemySpecialIntroduced(Identifier());
  IntroduceThrownObject(flight, tile, id, id + "_d");
}

void Enemy::TriggerSpecialAttack(std::string_view id) {
  if (IsDead()) return;
  GameManager::Sound()->Play(Sound::Enemy_Object_Throw);
  if (id.starts_with("Stun")) {
    // Turns end while a hero lives, but a stun thrown after the last one fell would find nobody to aim at.
    const auto& heroes = GameManager::Battle()->heroes;
    if (std::ranges::all_of(heroes, &Hero::IsDead)) return;
    const Ref<Hero> hero = GameManager::Battle()->GetRandomHero();
    ThrowSpell(hero->Host().Position() + Chest, "herostun", [hero] {
      if (hero) hero->Stun(1);
      GameManager::Sound()->Play(Sound::Game_StunStone);
    });
  } else if (id.starts_with("Crush")) {
    const Ref<Tile> tile = GameManager::Board()->GetFreeRandomTile();
    if (!tile || !tile->stone) return;
    ThrowSpell(tile->Host().Position(), "crush", [tile] {
      GameManager::Board()->CrushBlock(tile);
      GameManager::Sound()->Play(Sound::Enemy_StoneCrush);
    });
  }
}

void Enemy::ThrowSpell(Vec2 target, const std::string& label, std::function<void()> arrived) {
  AnimUtil::ShootProjectile(this, enemyProjectile, Host().Position() + Chest, target, 0.4f)
      .AppendCallback(this, std::move(arrived));
  GameManager::Battle()->PlayBlockLabelAnimation(label);
}

}  // namespace game
