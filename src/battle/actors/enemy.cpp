/*
 * Builds a monster from its template, its definition and its wave entry, then carries its health,
 * poison and stun through the fight. `Awake` finds the parts and builds the figure, and
 * `Initialize` relies on them when it fills in the numbers. Hits and poison ticks both go through
 * `TakeDamage`, which lowers the announced damage and the health and calls `JustDied` when the
 * health runs out.
 */
#include "battle/actors/enemy.h"

#include <algorithm>

#include "battle/actors/actor_effects.h"
#include "battle/actors/deflect_system.h"
#include "battle/actors/enemy_base.h"
#include "battle/battle.h"
#include "battle/combat_log.h"
#include "effects/rewards/animate_color_fix.h"
#include "effects/rewards/crit_label.h"
#include "effects/screen/fx_utils.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "flow/game_camera.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/colors.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/log.h"
#include "foundation/text/string_extensions.h"
#include "model/level.h"
#include "model/player.h"

namespace game {

using namespace engine;

namespace {

constexpr int FigureOrder = 50;

// Skeletons with "dragon" in their name share one set of sounds. For others the moment replaces
// "SkeletonData", so "wolf_SkeletonData" would give "wolf_attack".
std::string SoundOf(const std::string& skeleton, const std::string& moment) {
  const bool isDragon = skeleton.find("dragon") != std::string::npos;
  return isDragon ? "dragon_standard_" + moment : Replace(skeleton, "SkeletonData", moment);
}

}  // namespace

ENGINE_COMPONENT(Enemy);

void Enemy::Bind(Fields& fields) {
  fields("skeletonAnimation", skeletonAnimation);
  fields("enemyIdle", enemyIdle);
  fields("enemyMaterial", enemyMaterial);
  fields("enemyProjectile", enemyProjectile);
  fields("scale", scale);
}

void Enemy::Awake() {
  hBase = Host().GetInChildren<EnemyBase>();
  hBase->holderObj->SetLocalScale(scale);
  hBase->animator->SetTrigger("StartIdle");
  healthBarColor = hBase->maskHPBar->GetColor();
  BuildFigure();
}

void Enemy::BuildFigure() {
  if (skeletonAnimation) {
    skeletonAnim = hBase->skeletonObj->Add<Skeleton>();
    skeletonAnim->SetData(skeletonAnimation);
    figure = skeletonAnim;
    attackSoundName = SoundOf(skeletonAnimation.Name(), "attack");
    appearSoundName = SoundOf(skeletonAnimation.Name(), "appear");
    deathSoundName = SoundOf(skeletonAnimation.Name(), "death");
    if (skeletonAnim->HasAnimation("idle_add"))
      CallAfter(CosmeticRandom().Range(10.f, 15.f), {this, &Enemy::IdleAddAnimation});
  } else {
    hBase->enemyRenderer->SetSprite(enemyIdle);
    figure = hBase->enemyRenderer;
  }
  // `figure` is the skeleton or the sprite renderer, so material and sorting are set once for
  // both.
  figure->SetMaterial(enemyMaterial);
  figure->SetSorting(SortingLayer::Default, FigureOrder);
}

// Meant for one call per enemy: the size multiplies the scale already there, and the block
// counters are appended to the list. The definition has to be found first, since the attack power,
// health and turns are computed from it.
void Enemy::Initialize(const WaveEnemy& entry, AnyObject parent, Vec2 position, float size) {
  Model = entry;
  definition = GameManager::MonsterWithID(entry.monsterID);
  Host().SetParent(parent, Keep::Local);
  Host().SetPosition(position);
  Host().SetLocalScale(Host().LocalScale() * size);

  CurrentAttackPower = AttackPower = ScaledAttackPower();
  UpdateHealth(1);
  currentTurn = Turn = definition->turns + entry.turnsOverride;
  Vulnerability = entry.vulnerability;
  for (const auto& thrown : definition->blocks) CreateBlockEvery.push_back(thrown.creation);

  BlinkCounter(currentTurn == 1);
  hBase->nameLabel->SetText(StringExtensions::LocalizedString(definition->name));
  hBase->nameLabel->SetColor(definition->tracked ? Colors::DragonColor : Color::White());
  SetActive(hBase->textTurnBG, !NeverAttacks());
  SetActive(hBase->textTurn, !NeverAttacks());
}

int Enemy::ScaledAttackPower() const {
  const int power = Scaled(definition->attackPower + Model.attackPowerOverride, GameManager::Player()->DamageModifier);
  const auto level = GameManager::CurrentLevel();
  return level && level->ID >= Config::EnemyAttackPowerFactorMinLevel ? Scaled(power, Config::EnemyAttackPowerFactor)
                                                                      : power;
}

void Enemy::UpdateHealth(float healthScaler) {
  Health = RoundToInt(static_cast<float>(definition->health + Model.healthOverride) * healthScaler);
  // Set before the current health, because `SetCurrentHealth` keeps the lower of the old
  // projection and the new value; a raised health would otherwise leave the projection behind.
  projectedHealth = Health;
  SetCurrentHealth(Health);
}

void Enemy::SetCurrentHealth(int value) {
  currentHealth = value;
  // Keeps the projection from exceeding the health. With 50 health and a projection of 30, a drop
  // to 40 leaves 30 and a drop to 20 lowers it to 20.
  SetProjectedHealth(std::min(projectedHealth, value));
}

void Enemy::SetProjectedHealth(int value) {
  projectedHealth = value;
  dirty = true;
}

void Enemy::SetCurrentTurn(int value) {
  currentTurn = value;
  dirty = true;
}

std::string Enemy::ToString() const { return definition->name; }

bool Enemy::IsImmuneTo(StoneColor color) const { return HasAny(definition->immunity, color); }

bool Enemy::NeverAttacks() const {
  constexpr int Forever = 100;
  // Looks at the definition alone; the wave's `turnsOverride` does not change the answer.
  return definition->turns >= Forever;
}

// Leaves out the vulnerability multiplier, which `TakeDamage` applies when the hit lands.
int Enemy::ProjectedDamage(const Actor& instigator, int damage) const {
  return IsImmuneTo(instigator.GetColor()) ? 0 : Effort(instigator, damage);
}

// The announced damage is lowered before the early returns, so a shot that lands on a dead or
// immune enemy does not stay pending. It is lowered by the amount passed in, before any
// multiplier.
void Enemy::TakeDamage(Actor& instigator, int damage, HitFlags flags) {
  // A critical or an aura lands more than was announced, and poison is never announced.
  incomingDamage = std::max(0, incomingDamage - damage);
  if (IsDead()) return;
  if (IsImmuneTo(instigator.GetColor())) {
    hBase->immunityParticle->Emit(1, instigator.GetColor());
    PlayCritLabelAnimation(0, StringExtensions::LocalizedString("blocked"));
    return CombatLog::TakeImmuneDamage(*this, instigator);
  }
  if (HasAny(Vulnerability, instigator.GetColor())) {
    PlayCritLabelAnimation(Config::VulnerabilityDamageMultiplier, "x{0}");
    damage *= Config::VulnerabilityDamageMultiplier;
  }

  ShowHit(instigator, flags);
  CombatLog::TakeDamage(*this, instigator, damage);
  // Splits the hit into what the health absorbs and the overkill: 30 damage on 20 health is a loss
  // of 20 and an overkill of 10.
  const int loss = std::min(damage, currentHealth);
  SetCurrentHealth(currentHealth - loss);
  // Must follow the change of health. The scale is 1 at full health and moves to
  // `MaxEnemyTimeScale` as the health nears 0.
  if (skeletonAnim) skeletonAnim->SetTimeScale(Lerp(Config::MaxEnemyTimeScale, 1.f, Share(currentHealth, Health)));
  if (IsDead()) JustDied(instigator, damage - loss);
  GameManager::Sound()->Play(Sound::Enemy_TakeDamage);
}

void Enemy::JustDied(Actor& instigator, int overkill) {
  GameManager::Battle()->OnEnemyDefeated.Raise(*this);
  CombatLog::Died(*this, instigator, overkill);
  ShowDeath();
  SetPoison(false);
  SetUIEnabled(false);
  GameManager::Sound()->Play(deathSoundName);
}

// With 10 damage left over 2 turns, adding 20 over 3 turns makes 30 over 3, or 10 a tick.
void Enemy::AddDot(int damage, int turns) {
  DotDamage += damage;
  DotTurns = turns;
  Log::i("AddDot(damage: %@, turns: %@)", damage, turns);
  SetPoison(true);
}

bool Enemy::DotTick() {
  // Also keeps the division below from dividing by zero.
  if (DotTurns <= 0) return false;
  // Dividing what is left by the turns left passes the remainder on, so nothing is lost: 10 over 3
  // turns ticks 3, 3 and 4.
  const int tick = DotDamage / DotTurns;
  // The enemy is its own instigator here, so the hit carries its colour, `Null`.
  TakeDamage(*this, tick);
  DotDamage -= tick;
  --DotTurns;
  Log::i("Tick Dot (damage: %@, damage left: %@, turns left: %@)", tick, DotDamage, DotTurns);
  if (const auto label = PlayCritLabelAnimation(tick, StringExtensions::LocalizedString("Druid_s") + " -{0}")) {
    label->text->SetColor(StoneColorExt::ToColor(StoneColor::Purple));
  }
  if (DotTurns == 0) SetPoison(false);
  return true;
}

void Enemy::Stun(int turns) {
  Stunned = true;
  // Stuns add up: 2 turns and then 3 make 5. `CanAttack` needs both the flag and a positive count
  // to hold the enemy back.
  StunnedTurns += turns;
  FXUtils::CameraShake(0.5f);
  ShowSnowBurst(snowSystem, *hBase->holderObj, 80, 140);
  if (skeletonAnim) skeletonAnim->SetStateTimeScale(0);
  SetTintColor(StunTint);
  const Ref<ScreenFlash> screen = GameManager::MainCamera()->UseScreenFlash();
  FXUtils::DoScreenFlash(screen, LFlash(screen));
  hBase->animTurn->Stop();
  hBase->textTurnColor->color = {0.25f, 0.25f, 1};
}

void Enemy::RemoveStun() {
  Stunned = false;
  StunnedTurns = 0;
  // The stun is cleared even on a dead enemy, but the steps below would set its figure moving and
  // its counter blinking again.
  if (IsDead()) return;
  FXUtils::CameraShake(0.3f);
  ShowSnowBurst(snowSystem, *hBase->holderObj, 60, 100);
  if (skeletonAnim) skeletonAnim->SetStateTimeScale(1);
  SetTintColor(Color::White());
  BlinkCounter(currentTurn > 0);
  hBase->textTurn->SetText(ToText(currentTurn));
}

}  // namespace game
