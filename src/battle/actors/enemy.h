#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/actor.h"
#include "engine/anim/skeleton_data.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "foundation/content/level_info.h"
#include "model/shared.h"

namespace engine {
class ParticleSystem;
class Renderer;
class Skeleton;
}  // namespace engine

namespace game {

class CritLabel;
class EnemyBase;
class ScreenFlash;
struct MonsterDefinition;

/// One monster of a wave. It strikes whenever its turn counter runs out, and at a turn's end may throw a block onto the
/// board or a spell at a hero or a stone.
class Enemy : public Actor {
 public:
  static constexpr float ProjectileFlyTime = 0.2f;

  /// From the template. Its name also names the sounds.
  engine::SkeletonData skeletonAnimation;

  // From the definition and the wave
  WaveEnemy Model;
  int Health = 0;
  int AttackPower = 0;
  int CurrentAttackPower = 0;
  /// Turns from one attack to the next.
  int Turn = 0;
  StoneColor Vulnerability = StoneColor::Null;

  // In this fight
  bool Stunned = false;
  int StunnedTurns = 0;
  /// Poison still to come, and the ticks that it is spread over.
  int DotDamage = 0;
  int DotTurns = 0;
  /// Turns until the next throw, for each thing that it throws.
  std::vector<int> CreateBlockEvery;

  void Bind(engine::Fields& fields) override;
  void Initialize(const WaveEnemy& entry, engine::AnyObject parent, engine::Vec2 position, float size);
  /// Sets its health to a multiple of what was authored.
  void UpdateHealth(float healthScaler);

  // As an actor
  int Identifier() const override { return Model.monsterID; }
  std::string ToString() const override;
  StoneColor GetColor() const override { return StoneColor::Null; }
  bool IsHostile() const override { return true; }
  bool IsDead() const override { return currentHealth <= 0; }
  bool WillDie() const override { return !IsDead() && currentHealth <= incomingDamage; }
  bool CanAttack() const override { return !Stunned || StunnedTurns <= 0; }
  int ProjectedDamage(const Actor& instigator, int damage) const override;
  int ProjectedHeal(const Actor&, int) const override { return 0; }
  void WillTakeDamage(Actor&, int damage) override { incomingDamage += damage; }
  void TakeDamage(Actor& instigator, int damage, HitFlags flags = HitFlags::Normal) override;
  void GetHeal(Actor&, int) override {}
  void JustDied(Actor& instigator, int overkill) override;
  void BeginTurn() override {}
  void EndTurn() override;

  const MonsterDefinition& Definition() const { return *definition; }
  bool IsImmuneTo(StoneColor color) const;

  // Health
  int CurrentHealth() const { return currentHealth; }
  /// Announced and not yet landed, until the enemy's turn ends; never below 0.
  int PendingDamage() const { return incomingDamage; }
  /// After the chain that is being drawn.
  int ProjectedHealth() const { return projectedHealth; }
  void AddProjectedDamage(int damage) { SetProjectedHealth(projectedHealth - damage); }
  void RemoveProjectedDamage(int damage) { SetProjectedHealth(projectedHealth + damage); }
  void ResetProjectedDamage() { SetProjectedHealth(currentHealth); }

  // Attacking
  int CurrentTurn() const { return currentTurn; }
  /// Counts a turn down.
  bool WillAttack();
  engine::Routine Attack(engine::Ref<Actor> target);
  /// `id` starts with "Stun" or "Crush".
  void TriggerSpecialAttack(std::string_view id);

  // Poison and stun
  /// The damage adds up, and the turns are replaced.
  void AddDot(int damage, int turns);
  /// Whether there was poison.
  bool DotTick();
  void Stun(int turns);
  void RemoveStun();

  // Entrances
  void ShowFirstWaveAnimation();
  engine::Tween ShowEnemyIntroduction();
  void ShowEnemyHealthBar(bool show);
  void IntroduceEnemyUI();
  void SetUIEnabled(bool enabled);

  // Effects
  engine::Object& TurnLabel() const;
  void SetImmunityPulse(bool active);
  /// `text` may show `dmg` as {0}.
  engine::Ref<CritLabel> PlayCritLabelAnimation(int dmg, std::string_view text);
  void PlayLeachAnimation(int leach);
  void PlayLightningAnimation();
  void PlaySplashAnimation();
  static engine::Routine AttackFlash(engine::Ref<ScreenFlash> flash);

 private:
  void Awake() override;
  void Update() override;

  // enemy.cpp
  void BuildFigure();
  int ScaledAttackPower() const;
  bool NeverAttacks() const;
  void SetCurrentHealth(int value);
  void SetProjectedHealth(int value);
  void SetCurrentTurn(int value);

  // enemy_attacks.cpp
  void ThrowBlock(const std::string& id);
  void ThrowSpell(engine::Vec2 target, const std::string& label, std::function<void()> arrived);

  // enemy_looks.cpp
  void SetTintColor(engine::Color tint);
  void PlayOnce(std::string_view animation, float mix);
  void IdleAddAnimation();
  void ShowHit(const Actor& instigator, HitFlags flags);
  void ShowDeath();
  void SetPoison(bool poison);
  void ShowBadges();
  void ShowHelp();
  void ShowBadge(StoneColor colors, const engine::Sprite& frame);
  void BlinkCounter(bool first);
  engine::Ref<engine::Object> ShowEffect(std::string_view name, engine::Vec2 position);
  static engine::Routine LFlash(engine::Ref<ScreenFlash> flash);
  static engine::Routine LightningScreenFlash(engine::Ref<ScreenFlash> flash);

  /// For an enemy without a skeleton.
  engine::Sprite enemyIdle;
  engine::Material enemyMaterial;
  engine::Sprite enemyProjectile;
  float scale = 1;

  model::Shared<const MonsterDefinition> definition;
  int currentHealth = 0;
  int projectedHealth = 0;
  /// Of the shots in the air.
  int incomingDamage = 0;
  int currentTurn = 0;
  std::string attackSoundName;
  std::string appearSoundName;
  std::string deathSoundName;

  engine::Ref<EnemyBase> hBase;
  engine::Ref<engine::Skeleton> skeletonAnim;
  /// The skeleton, or else the sprite.
  engine::Ref<engine::Renderer> figure;
  bool dirty = true;
  engine::Color currentTintColor;
  engine::Color healthBarColor;
  engine::Ref<engine::Object> lightningObj;
  engine::Ref<engine::Object> splashObj;
  engine::Ref<engine::ParticleSystem> snowSystem;
  engine::Tween recSeq;
  engine::Tween fadeSeq;
  engine::Tween healthBarSequence;
  engine::Tween immunityPulseSequence;
  engine::Tween showImmunitySequence;
};

}  // namespace game
