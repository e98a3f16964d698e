#pragma once

#include <string_view>
#include <vector>

#include "battle/actors/actor.h"
#include "engine/anim/skeleton_data.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "foundation/core/random_utils.h"
#include "model/fwd.h"
#include "model/shared.h"

namespace engine {
class ParticleSystem;
class Renderer;
class Skeleton;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ArmorStone;
class BoardObject;
class Enemy;
class HeroBase;
class Stone;
class Tile;
struct HeroDefinition;

/// A member of the team in battle. A damage dealer turns each destroyed stone of its colour into a shot; a healer turns
/// each one in the chain into a heal for every living hero. A dead hero still does both, feebly.
class Hero : public Actor {
 public:
  enum class ImmunityType { None, Stealth, Shield };

  static constexpr float ProjectileFlyTime = 0.175f;

  // From the template; the lists go by avatar stage
  StoneColor color = StoneColor::Null;
  std::vector<engine::SkeletonData> skeletonAnimations;
  std::vector<engine::Sprite> avatar;
  std::vector<engine::Sprite> avatarLocked;
  engine::Sprite specialDiamondGlow;
  /// Of the lines and rings of its colour's bombs, and of its damage figures.
  engine::Color heroColor;

  // From the team
  model::Shared<model::HeroEquip> Model;
  int CurrentID = 0;
  int Health = 0;
  float Crit = 0;
  int AttackPower = 0;
  int HealingPower = 0;
  /// Turns until a dead hero comes back by itself, which happens once in a battle.
  int DeathCount = 0;
  engine::Vec2 originalPosition;

  // In this fight
  int CurrentHealth = 0;
  int CurrentAttackPower = 0;
  int CurrentHealingPower = 0;
  int CurrentDeathCount = 0;
  int DieCount = 0;
  int Armor = 0;
  int MaxArmor = 1;
  /// Towards the special stone.
  int StonesDestroyed = 0;

  // In this turn
  /// Shots collected.
  int Charge = 0;
  int HealCharge = 0;
  int HealToBeDone = 0;
  /// The projected damage of the shots fired, without criticals, auras or vulnerability.
  int LastDamageAmount = 0;
  bool CriticalChain = false;

  // Timed effects: a strength, and the turns that it still lasts
  float Splash = 0;
  int SplashTurns = 0;
  float Leach = 0;
  int LeachTurns = 0;
  float Immune = 0;
  int ImmuneTurns = 0;
  ImmunityType ImmuneType = ImmunityType::None;
  float DamageAura = 0;
  int DamageAuraTurns = 0;
  float HealAura = 0;
  int HealAuraTurns = 0;
  bool Stunned = false;
  int StunnedTurns = 0;

  void Bind(engine::Fields& fields) override;
  void Initialize(model::Shared<model::HeroEquip> slot, engine::AnyObject parent, engine::Vec2 position, float size);

  // As an actor
  int Identifier() const override;
  std::string ToString() const override;
  StoneColor GetColor() const override { return color; }
  bool IsHostile() const override { return false; }
  bool IsDead() const override { return CurrentHealth <= 0; }
  bool WillDie() const override { return IsDead(); }
  bool CanAttack() const override { return !Stunned; }
  int ProjectedDamage(const Actor& instigator, int damage) const override;
  int ProjectedHeal(const Actor& instigator, int heal) const override { return Effort(instigator, heal); }
  void WillTakeDamage(Actor&, int) override {}
  void TakeDamage(Actor& instigator, int damage, HitFlags flags = HitFlags::Normal) override;
  void GetHeal(Actor& instigator, int heal) override;
  void JustDied(Actor& instigator, int overkill) override;
  /// Decides whether all of this turn's shots are critical.
  void BeginTurn() override;
  void EndTurn() override;

  const HeroDefinition& Definition() const;
  bool IsDD() const { return CurrentAttackPower > 0; }
  bool IsHealer() const { return CurrentHealingPower > 0; }

  // While the chain is drawn
  /// Stones of the chain that have not arrived yet.
  int Selected() const { return selected; }
  int HealSelected() const { return healSelected; }
  void AddChargeStage1(Enemy& target);
  void RemoveChargeStage1(Enemy& target);
  void ResetChargeStage1();
  void AddHealCharge(const Hero& instigator);
  void RemoveHealCharge(const Hero& instigator);

  // Shooting; the last stone collected is the first fired
  void AddChargeStage2(Stone& stone);
  void PrepareDischarge() { LastDamageAmount = 0; }
  /// Also shows that special's label.
  bool SpecialIsNext();
  /// False when there is no shot, or nobody to shoot at.
  bool DischargeOne(const engine::Ref<Actor>& target);
  /// Into the air.
  bool DischargeOne();
  void RefreshAttackDisplayed(const Actor& target);
  /// Takes the heal that `instigator`'s chain has gathered for this hero. False when there is none.
  bool DischargeHeal(Hero& instigator);
  static bool StoneIsHeroSpecial(const Stone* stone);

  // Effects; turns add up, and strengths are replaced
  void AddSplash(int turns, float percentage);
  void AddLeach(int turns, float percentage);
  void AddImmunity(int turns, float percentage, ImmunityType type);
  void AddDamageAura(int turns, float percentage);
  void AddHealAura(int turns, float percentage);
  void MaxArmorFromStone(const ArmorStone& stone);
  void AddArmor(int armor);
  void Stun(int turns);
  void DisableSplash();
  void DisableLeach();
  void DisableImmunity();
  void DisableDamageAura();
  void DisableHealAura();
  void RemoveStun();
  bool IsDamageAuraed() const { return DamageAuraTurns > 0; }
  bool HasStealth() const { return color == StoneColor::Purple; }
  bool IsStealthed() const { return (HasStealth() || ImmuneType == ImmunityType::Stealth) && ImmuneTurns >= 2; }
  bool HasDivineShield() const { return color == StoneColor::Red; }
  bool IsDivineShielded() const { return HasDivineShield() && ImmuneTurns > 0; }

  // The special stone
  bool HasSpecialStones() const;
  bool HasSpecialStoneReady() const;
  /// Throws it onto the board if it is ready.
  void CheckSpecialStoneSpawn();
  void DestoySpecialStoneProgress() { SetProgressStoneActive(false); }

  // Coming back
  /// Counts one turn of waiting.
  bool CanBeRevived();
  void Revive();

  // Looks
  HeroBase& View() const { return *hBase; }
  engine::SkeletonData GetSkeletonAnimation() const;
  /// Null when it has a skeleton.
  engine::Sprite GetIdleSprite() const;
  void ShowStats(bool visible);
  void SetUIEnabled(bool enabled);

 private:
  /// A collected stone, which may be back in the board's pool, and the chip that stands for it.
  struct Ammo {
    engine::Ref<Stone> stone;
    engine::Ref<engine::SpriteRenderer> chip;
    bool isSpecial;
  };

  /// How a shot that is in the air lands.
  struct Landing {
    /// False for the quiet shot of a special stone.
    bool doEffects;
    /// Its splash was announced to the wave when it was fired.
    bool splashes;
  };

  void Awake() override;
  void Start() override;
  void Update() override;

  // hero.cpp
  int AvatarStage() const;
  void BuildFigure();
  void TakeStats();
  void ReviveByHeart();
  bool HasDiedTooOften() const;

  // hero_charge.cpp
  void SelectionStarted(Tile& first);
  void CountTile(const Tile& tile, int change);
  void SelectionStopped(int num);
  void UpdateAttackSelected();
  void PreviewShots(Enemy& target, int change);
  Ammo TakeAmmo();
  void ShootProjectile(const engine::Ref<engine::SpriteRenderer>& shot, const engine::Ref<Actor>& target,
                       Landing landing);
  void ShootAnimCompleted(Actor& target, Landing landing);
  void DoDamage(Actor& target, int dmg, Landing landing);
  void ResetState();

  // hero_effects.cpp
  void MakeStealth();
  void RemoveStealth() { SetTintColor(engine::Color::White()); }
  void MakeDivineShield();
  void RemoveDivineShield();
  void MakeDamageAura();
  void RemoveDamageAura();

  // hero_special_stone.cpp
  void StoneDestroyed(const BoardObject& object);
  engine::Ref<BoardObject> PlaceSpecialStone();
  void ThrowStone(const engine::Ref<BoardObject>& stone);
  void SetProgressStoneActive(bool active);
  void UpdateProgressStones();

  // hero_looks.cpp
  void SetTintColor(engine::Color tint);
  engine::Tween TweenTint(engine::Color from, engine::Color to, float seconds);
  void SetCurrentHSBCVector(engine::Vec4 value);
  void Grow(engine::Vec2 size, float seconds, engine::Vec4 hsbc);
  void FlashForStone();
  void Animate(std::string_view animation, float timeScale);
  /// Back to its resting look, with no number shown.
  void StandDown();
  void ShowDamageNumber(bool show);
  void ShowHealNumber(bool show);
  void SetDamageText(float damage, float multiplier);
  void SetHealText(float heal, float multiplier);
  void ShowHit(const Actor& instigator, int damage);
  void DrawBars();
  void ShowBackground(bool visible);

  /// For a stage without a skeleton.
  std::vector<engine::Sprite> heroIdle;
  engine::Sprite platform;
  engine::Sprite projectile;
  engine::Sprite chip;
  engine::Material heroMaterial;
  float scale = 1.1f;

  int selected = 0;
  int healSelected = 0;
  /// Its stones in the chain, without ghosted and clawed ones.
  int stoneCount = 0;
  std::vector<Ammo> ammoStack;
  /// Shots in the air whose splash the wave has been told of.
  int splashesInFlight = 0;
  CritPRNG critPRNG;

  engine::Ref<HeroBase> hBase;
  engine::Ref<engine::Skeleton> skeletonAnim;
  /// The skeleton, or else the sprite.
  engine::Ref<engine::Renderer> figure;
  engine::Vec2 baseObjLScale;
  engine::Vec4 currentHSBCVector = engine::NeutralHsbc;
  bool dirty = true;
  bool armorShown = false;
  engine::Ref<engine::Object> divineShield;
  engine::Ref<engine::ParticleSystem> snowSystem;
  engine::Tween flash;
  engine::Tween hitFade;
  engine::Tween lastScaleTween;
  engine::Tween damageAuraSequence;
  engine::Tween armorSequence;
};

}  // namespace game
