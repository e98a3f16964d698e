/*
 * Turns a chain of stones into a hero's shots and heals. Stage 1 counts stones in selected and
 * previews their damage; stage 2 moves them to Charge and stacks a chip for each on ammoStack;
 * DischargeOne takes chips off the top, and damage is dealt when the shot lands. Heals run beside
 * this in HealCharge and HealToBeDone until DischargeHeal. Charge and the size of ammoStack rise,
 * fall and reset together, which the discharge methods rely on when they test only Charge.
 */
#include <algorithm>

#include "battle/actors/actor_effects.h"
#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/actors/hero_base.h"
#include "board/board.h"
#include "board/objects/leach_stone.h"
#include "board/objects/splash_stone.h"
#include "board/objects/stone.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/config/general_settings.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/utils.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec4 Greyed{0, 0.5f, 0.5f, 0};
constexpr Vec2 PositionDelta{0, 0.15f};
constexpr Vec2 AimOffset{0, 1.25f};
constexpr int FirstChipOrder = 100;

int SelectionCap() { return GameManager::Cfg().HeroSelectionCap; }

}  // namespace

// The meter is switched on before the check for dead or stunned, so a hero who can't act still
// shows the progress; only the ready pose is withheld.
void Hero::SelectionStarted(Tile& first) {
  if (first.GetColor() != color) return;
  if (HasSpecialStones()) SetProgressStoneActive(true);
  if (IsDead() || Stunned) return;
  hBase->animator->SetFloat("IdleSpeed", 3.5f);
  Animate("ready", 1.2f);
}

// Tiles of other colors leave stoneCount alone but still refresh the look, which is how a hero
// with no stones in the chain turns grey. A ghosted or clawed tile of this color does neither.
void Hero::CountTile(const Tile& tile, int change) {
  if (tile.GetColor() == color) {
    if (tile.IsGhosted() || tile.IsClawed()) return;
    stoneCount += change;
  }
  if (!Stunned) UpdateAttackSelected();
}

void Hero::UpdateAttackSelected() {
  const Ref<Board> board = GameManager::Board();
  if (board->Moving() || board->Paused()) {
    Grow(baseObjLScale, 0.25f, NeutralHsbc);
  } else if (stoneCount > 0) {
    Grow(Vec2(1.4f), 0.35f, NeutralHsbc);
  } else {
    Grow(Vec2(1), 0.25f, Greyed);
  }
}

void Hero::SelectionStopped(int num) {
  const bool isVoid = num < GameManager::Board()->MinimumSelection();
  stoneCount = 0;
  if (isVoid && HasSpecialStones()) SetProgressStoneActive(false);
  Grow(baseObjLScale, 0.25f, NeutralHsbc);
  if (IsDead() || Stunned) return;
  hBase->animator->SetFloat("IdleSpeed", 1);
  if (isVoid) ResetState();
}

void Hero::AddChargeStage1(Enemy& target) {
  PreviewShots(target, +1);
  ShowDamageNumber(true);
}

void Hero::RemoveChargeStage1(Enemy& target) {
  PreviewShots(target, -1);
  if (selected == 0) ShowDamageNumber(false);
}

// Adds or takes back one shot, with change +1 or -1. The damage is worked out anew each time, so a
// removal matches its addition only while attack power and the target's projection stay the same.
// The number shown stops growing at the cap: with a cap of 10, 12 stones at 30 damage show 300.
void Hero::PreviewShots(Enemy& target, int change) {
  selected += change;
  dirty = true;
  const int damage = target.ProjectedDamage(*this, CurrentAttackPower);
  change > 0 ? target.AddProjectedDamage(damage) : target.RemoveProjectedDamage(damage);
  const int bonus = HasAny(target.Vulnerability, color) ? Config::VulnerabilityDamageMultiplier : 0;
  SetDamageText(static_cast<float>(std::min(selected, SelectionCap()) * damage),
                DamageAura + static_cast<float>(bonus));
}

void Hero::ResetChargeStage1() {
  if (selected <= 0) return;
  selected = 0;
  ShowDamageNumber(false);
}

// Adds heal only while the raised HealCharge is below the cap: with a cap of 5, charges 1 to 4 add
// and the fifth doesn't. RemoveHealCharge tests the value before lowering it, so going from 5 to 4
// subtracts nothing and the sum stays balanced.
void Hero::AddHealCharge(const Hero& instigator) {
  if (IsDead()) return;
  ++healSelected;
  if (++HealCharge >= SelectionCap()) return;
  HealToBeDone += ProjectedHeal(instigator, instigator.CurrentHealingPower);
  SetHealText(static_cast<float>(HealToBeDone), HealAura);
  ShowHealNumber(true);
}

void Hero::RemoveHealCharge(const Hero& instigator) {
  if (IsDead()) return;
  --healSelected;
  if (HealCharge-- < SelectionCap()) HealToBeDone -= ProjectedHeal(instigator, instigator.CurrentHealingPower);
  SetHealText(static_cast<float>(HealToBeDone), HealAura);
  if (healSelected == 0) ShowHealNumber(false);
}

// Takes the sum out before healing, so a second call finds 0 and returns false.
bool Hero::DischargeHeal(Hero& instigator) {
  const int heal = std::exchange(HealToBeDone, 0);
  HealCharge = healSelected = 0;
  ShowHealNumber(false);
  if (!HasSpecialStoneReady()) SetProgressStoneActive(false);
  Animate("idle", 1);
  if (heal == 0) return false;
  GetHeal(instigator, instigator.HealAuraTurns > 0 ? Scaled(heal, instigator.HealAura) : heal);
  return true;
}

bool Hero::StoneIsHeroSpecial(const Stone* stone) {
  return stone && stone->IsFlagged(BOFlags::Special) && !StoneTypeExt::DoesExplode(stone->type);
}

void Hero::AddChargeStage2(Stone& stone) {
  if (Charge >= SelectionCap() || Stunned) return;
  FlashForStone();
  ++Charge;
  // What leaves selected enters StonesDestroyed below for an attacker with special stones, so the
  // meter's total doesn't jump: 5 destroyed and 3 selected become 6 and 2.
  --selected;
  dirty = true;
  if (!IsHealer() && HasSpecialStones()) ++StonesDestroyed;

  const bool isSpecial = StoneIsHeroSpecial(&stone);
  auto& picture = Object::Create(Format("Ammo {0}", Charge - 1), hBase->ammoHolderObj).Add<SpriteRenderer>();
  picture.SetSprite(isSpecial ? ContentManager::GetSprite("chip_gold") : chip);
  picture.SetSorting(SortingLayer::Stones, FirstChipOrder + Charge);
  picture.Host().SetLocalScale(0.3f);
  picture.Host().SetLocalPosition(PositionDelta);
  ammoStack.push_back({stone, picture, isSpecial});
  GameManager::Sound()->PlaySequence(Utils::GetColoredSound(Sound::Game_AmmoStacked, color));
}

// One roll decides for the whole chain: shots read the flag as they land, until ResetState clears
// it.
void Hero::BeginTurn() {
  if (Charge > 0) CriticalChain = critPRNG.IsCriticalStrike();
}

bool Hero::SpecialIsNext() {
  if (ammoStack.empty() || !ammoStack.back().isSpecial) return false;
  ammoStack.back().stone->ActivateLabel();
  return true;
}

// The last stone stacked is fired first. Callers must check Charge beforehand, since back() on an
// empty stack is undefined. A special goes off before the caller works out damage, so whatever it
// changes on the hero counts for its own shot.
Hero::Ammo Hero::TakeAmmo() {
  const Ammo ammo = ammoStack.back();
  ammoStack.pop_back();
  if (ammo.isSpecial) ammo.stone->ActivateSpecial(nullptr, -1);
  --Charge;
  return ammo;
}

bool Hero::DischargeOne(const Ref<Actor>& target) {
  if (!target || Charge == 0) return false;
  const Ammo ammo = TakeAmmo();
  const int damage = target->ProjectedDamage(*this, CurrentAttackPower);
  target->WillTakeDamage(*this, damage);
  LastDamageAmount += damage;
  // The splash is announced with its shot, so that the wave knows what is coming while the shot flies; a splash
  // still owed to a shot in the air is not promised twice.
  const bool splashes = SplashTurns > splashesInFlight && dynamic_cast<const Enemy*>(target.Get());
  // With SplashTurns at 1, the first shot is promised a splash (1 > 0); a second one fired before
  // it lands is not (1 > 1).
  if (splashes) {
    ++splashesInFlight;
    SplashStone::ForeseeSplash(*this, damage);
  }
  ammo.chip->SetSprite(projectile);
  ShootProjectile(ammo.chip, target, {.doEffects = !ammo.isSpecial, .splashes = splashes});
  if (Charge == 0) StandDown();
  return true;
}

bool Hero::DischargeOne() {
  if (Charge == 0) return false;
  Destroy(TakeAmmo().chip);
  if (Charge == 0) StandDown();
  return true;
}

void Hero::ShootProjectile(const Ref<SpriteRenderer>& shot, const Ref<Actor>& target, Landing landing) {
  GameManager::Sound()->Play(Utils::GetColoredSound(Sound::Game_ProjectileShot, color));
  const auto land = [this, shot, target, landing] {
    ShootAnimCompleted(*target, landing);
    Destroy(shot);
  };
  // Without effects, as for a special's shot, the landing happens within this call and there is no
  // flight.
  if (!landing.doEffects) return land();

  const Vec2 aim = target->Host().Position() + AimOffset;
  tween::Scale(shot, 1.1f, 0.15f);
  tween::Move(shot, aim, ProjectileFlyTime).SetEase(Ease::Linear).OnComplete(this, land);
}

// Damage is worked out again on landing, so it can differ from the amount announced in
// DischargeOne; the critical factor enters only here.
void Hero::ShootAnimCompleted(Actor& target, Landing landing) {
  const int damage = target.ProjectedDamage(*this, CurrentAttackPower);
  const auto sound = CriticalChain ? Sound::Game_ProjectileCrit : Sound::Game_ProjectileHit;
  GameManager::Sound()->Play(Utils::GetColoredSound(sound, color));
  DoDamage(target, CriticalChain ? Scaled(damage, GameManager::Cfg().CritFactor) : damage, landing);
}

void Hero::DoDamage(Actor& target, int dmg, Landing landing) {
  if (DamageAuraTurns > 0) dmg = Scaled(dmg, DamageAura);
  target.TakeDamage(*this, dmg, landing.doEffects ? HitFlags::Normal : HitFlags::Quiet);

  auto* enemy = dynamic_cast<Enemy*>(&target);
  if (landing.splashes) --splashesInFlight;
  // Splash and leach receive the damage after critical and aura. A landing on an enemy uses up one
  // turn of each, besides the one that EndTurn takes.
  if (enemy && SplashTurns > 0) {
    --SplashTurns;
    SplashStone::DoSplash(*this, *enemy, dmg, color);
  }
  if (enemy && LeachTurns > 0) {
    --LeachTurns;
    LeachStone::DoLeach(*this, *enemy, dmg);
  }
}

void Hero::RefreshAttackDisplayed(const Actor& target) {
  hBase->textDMG->SetText(ToText(target.ProjectedDamage(*this, CurrentAttackPower) * Charge));
}

// StonesDestroyed is left alone, so progress towards the special stone outlives the chain.
void Hero::ResetState() {
  StandDown();
  // A heal counted on a chain that was called off must not be given with the next one.
  Charge = HealCharge = HealToBeDone = selected = healSelected = 0;
  // Chips of shots that were never fired would stay on the hero's ammunition stack for good.
  for (const Ammo& unfired : std::exchange(ammoStack, {})) Destroy(unfired.chip);
  CriticalChain = false;
  splashesInFlight = 0;
  dirty = true;
  GameManager::Sound()->ResetSequence(Utils::GetColoredSound(Sound::Game_AmmoStacked, color));
}

}  // namespace game
