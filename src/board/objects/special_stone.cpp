/*
 * Carries a special stone from enabling through its chain to going off. Enabling resets the state,
 * Selected starts the subclass's routine, and Deselected stops it and clears the effects.
 * ActivateSpecialStone then previews and activates at the given cell. The `active` flag and the
 * stone's Triggered flag together decide whether a late projectile may still have an effect.
 */
#include "board/objects/special_stone.h"

#include "battle/actors/hero.h"
#include "board/objects/stone.h"
#include "board/surroundings.h"
#include "effects/anim/anim_util.h"
#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/core/utils.h"

namespace game {

using namespace engine;

void SpecialStone::Bind(Fields& fields) {
  fields.Optional("heroesPS", heroesPS);
  fields.Optional("heroProjectile", heroProjectile);
  fields.Optional("ImpactEffect", ImpactEffect);
  fields.Optional("flashPS", flashPS);
}

void SpecialStone::OnEnable() {
  active = false;
  parent = Host().Get<Stone>();
  // Replacing the flags also clears Triggered, unless GetFlags includes it, so a reused stone can
  // go off again.
  parent->SetFlags(GetFlags());
  parent->SetFlags1(GetFlags1());
  PutProjectileAway();
  OnEnableStone();
}

Board& SpecialStone::GetBoard() const { return parent->GetBoard(); }

Ref<Hero> SpecialStone::GetHero() const { return parent ? surroundings::HeroOfColor(parent->color) : nullptr; }

void SpecialStone::Selected() {
  active = true;
  // Ends a routine left from an earlier selection, so that two never run side by side.
  selection.Stop();
  selection = StartRoutine(OnSelected());
}

void SpecialStone::Deselected() {
  // Cleared before the projectile is put away, so an impact that still comes through is ignored.
  active = false;
  selection.Stop();
  PutProjectileAway();
  if (heroesPS) heroesPS->Stop();
  surroundings::PlaySound(Sound::Game_SpecialDeselect);
  OnDeselected();
}

void SpecialStone::PutProjectileAway() {
  if (!heroProjectile) return;
  tween::Kill(heroProjectile, true);
  engine::SetActive(heroProjectile, false);
}

// The caller must have checked that there is a hero, as HeroStone does before it calls this.
Routine SpecialStone::LinkToHero(std::function<void()> onImpact) {
  const auto hero = GetHero();
  // Moves the particles under the hero only if they are not there yet, since the stone's colour,
  // and with it the hero, can change between uses.
  if (!heroesPS->Host().IsWithin(hero->Host())) heroesPS->Host().SetParent(hero, Keep::Local);
  const auto impact = [this, onImpact = std::move(onImpact)] {
    // After the stone has gone off or left the board, nothing would put out the light over its hero.
    if (active && parent->tile && !parent->IsFlagged(BOFlags::Triggered)) onImpact();
  };
  return AnimUtil::ProjectileAnimation(heroProjectile, hero->Host().Position(), Host().Position(), {this, impact});
}

ParticleSystem& SpecialStone::HeroParticles(float scale) {
  heroesPS->Host().SetPosition(GetHero()->Host().Position() + Vec2(0, 1));
  // Set on every call, so a scale from an earlier call does not linger.
  heroesPS->Host().SetLocalScale(scale);
  return *heroesPS;
}

void SpecialStone::PlayFlashAnimation() {
  if (flashPS) flashPS->Play();
}

void SpecialStone::ActivateSpecialStone(IntPosition pos, int selectedIndex) {
  Preview(pos);
  Activate(pos, selectedIndex);
  if (heroesPS) heroesPS->Stop();
}

bool SpecialStone::Trigger() {
  if (parent->IsFlagged(BOFlags::Triggered)) return false;
  // Set before the caller acts, so a blast that comes back to this stone meanwhile gets false.
  parent->SetFlag(BOFlags::Triggered);
  return true;
}

void SpecialStone::PlayActivateSound() {
  const auto sound = GameManager::Sound();
  // A stone of several colours has no single colour word to build a sound name from, so it stays
  // silent.
  if (!sound || !StoneColorExt::IsSingle(parent->color)) return;
  const std::string colorWord = parent->color == StoneColor::Orange ? "Turqoise" : ToText(parent->color);
  sound->PlaySequence(Format(Sound::Game_SpecialAbility, colorWord));
}

}  // namespace game
