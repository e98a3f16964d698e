/*
 * Runs the timed effects on a hero: splash, leach, immunity, auras and stun, and keeps the armor
 * under its cap. The Add methods set a strength and add turns, EndTurn counts the turns down and
 * calls the matching Disable method when they run out, and the Make and Remove methods handle the
 * looks. Stealth, damage aura and stun write the same tint on the figure, so the order of tint
 * changes matters.
 */
#include <algorithm>

#include "battle/actors/actor_effects.h"
#include "battle/actors/hero.h"
#include "battle/actors/hero_base.h"
#include "board/objects/armor_stone.h"
#include "effects/screen/fx_utils.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"

namespace game {

using namespace engine;

// An effect that isn't running goes from 0 to -1 and is set back to 0 by its Disable method. Those
// methods therefore run on turns with nothing to end and must do no harm then. Stun is guarded
// instead, because RemoveStun shakes the camera and resets the tint.
void Hero::EndTurn() {
  ResetState();
  if (--SplashTurns <= 0) DisableSplash();
  if (--LeachTurns <= 0) DisableLeach();
  if (--ImmuneTurns <= 0) DisableImmunity();
  if (--DamageAuraTurns <= 0) DisableDamageAura();
  if (--HealAuraTurns <= 0) DisableHealAura();
  if (StunnedTurns > 0 && --StunnedTurns == 0) RemoveStun();
}

void Hero::AddSplash(int turns, float percentage) {
  Splash = percentage;
  SplashTurns += turns;
}

void Hero::DisableSplash() { Splash = SplashTurns = 0; }

void Hero::AddLeach(int turns, float percentage) {
  Leach = percentage;
  LeachTurns += turns;
}

void Hero::DisableLeach() { Leach = LeachTurns = 0; }

void Hero::AddHealAura(int turns, float percentage) {
  HealAura = percentage;
  HealAuraTurns += turns;
}

void Hero::DisableHealAura() { HealAura = HealAuraTurns = 0; }

void Hero::AddImmunity(int turns, float percentage, ImmunityType type) {
  if (IsDead()) return;
  Immune = percentage;
  ImmuneTurns += turns;
  ImmuneType = type;
  if (type == ImmunityType::Shield) MakeDivineShield();
  if (type == ImmunityType::Stealth) MakeStealth();
}

void Hero::DisableImmunity() {
  Immune = ImmuneTurns = 0;
  // A later immunity of another type may have replaced the one that brought the shield.
  RemoveDivineShield();
  if (std::exchange(ImmuneType, ImmunityType::None) == ImmunityType::Stealth) RemoveStealth();
}

void Hero::MakeStealth() {
  // The aura's pulse keeps writing the tint, so it has to stop before the faded tint is set.
  damageAuraSequence.Kill(true);
  SetTintColor(Color::White() * Config::StealthOpacity);
}

void Hero::MakeDivineShield() {
  if (divineShield) return;
  divineShield = ContentManager::GetItem("DivineShield", hBase->holderObj);
  divineShield->SetLocalPosition({0, 1.25f});
  if (const auto bubble = divineShield->GetInChildren<SpriteRenderer>()) bubble->SetSortingOrder(125);
}

void Hero::RemoveDivineShield() {
  if (const Ref<Object> shield = std::exchange(divineShield, nullptr)) {
    shield->Get<Animator>()->CrossFade("DivineShieldPop", 0.1f);
    shield->DestroyAfter(1);
  }
}

void Hero::AddDamageAura(int turns, float percentage) {
  if (IsDamageAuraed()) RemoveDamageAura();
  DamageAura = percentage;
  DamageAuraTurns += turns;
  MakeDamageAura();
}

void Hero::DisableDamageAura() {
  DamageAura = DamageAuraTurns = 0;
  RemoveDamageAura();
}

void Hero::MakeDamageAura() {
  constexpr Color Warm{1, 0.75f, 0.75f};
  constexpr Color Hot{1, 0.4f, 0.4f};
  if (damageAuraSequence.IsAlive()) return;
  hBase->animator->SetBool("AuraActive4", true);
  if (IsStealthed()) return;
  SetTintColor(Warm);
  const float wait = CosmeticRandom().Range(0.f, 0.25f);
  const float beat = CosmeticRandom().Range(0.9f, 1.1f);
  damageAuraSequence = tween::Sequence(this)
                           .AppendInterval(wait)
                           .Append(TweenTint(Warm, Hot, beat))
                           .Append(TweenTint(Hot, Warm, beat))
                           .SetLoops(Endless);
}

void Hero::RemoveDamageAura() {
  // White is restored only if the pulse was running. EndTurn comes here on turns without an aura
  // too, and would otherwise wipe the tint of a stealthed or stunned hero.
  if (damageAuraSequence.IsAlive()) {
    damageAuraSequence.Kill(true);
    SetTintColor(Color::White());
  }
  hBase->animator->SetBool("AuraActive4", false);
}

void Hero::MaxArmorFromStone(const ArmorStone& stone) { MaxArmor = 2 * stone.CalculateArmor(); }

void Hero::AddArmor(int armor) {
  // MaxArmor has to be set before this. With a stone worth 30 the cap is 60, so 45 armor plus 30
  // ends at 60, not 75.
  Armor = std::min(MaxArmor, Armor + armor);
  hBase->maskHPArmor->SetFillAmount(Share(Armor, MaxArmor));
  if (Armor > 0) ShowBackground(true);
}

void Hero::Stun(int turns) {
  Stunned = true;
  StunnedTurns += turns;
  FXUtils::CameraShake(0.4f);
  ShowSnowBurst(snowSystem, *hBase->holderObj, 40, 70);
  if (skeletonAnim) skeletonAnim->SetStateTimeScale(0);
  SetTintColor(StunTint);
}

void Hero::RemoveStun() {
  Stunned = false;
  StunnedTurns = 0;
  FXUtils::CameraShake(0.2f);
  ShowSnowBurst(snowSystem, *hBase->holderObj, 30, 50);
  if (skeletonAnim) skeletonAnim->SetStateTimeScale(1);
  SetTintColor(Color::White());
}

}  // namespace game
