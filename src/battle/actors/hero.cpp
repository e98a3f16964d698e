/*
 * Sets up a hero for battle and carries it through damage, healing, death and revival. Awake finds
 * the view and subscribes to the board's events, Initialize stores the model and derives figure
 * and stats from it, and Start reads that model, so they must run in this order. Health changes
 * set dirty, and Update then redraws the bars. A killing hit goes from TakeDamage to JustDied,
 * which may pause the board until ReviveByHeart is called back.
 */
#include "battle/actors/hero.h"

#include <algorithm>

#include "battle/actors/actor_effects.h"
#include "battle/actors/hero_base.h"
#include "battle/actors/progress_stone.h"
#include "battle/battle.h"
#include "battle/combat_log.h"
#include "board/board.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/config/general_settings.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/utils.h"
#include "heroes/cards/attribute_presenter.h"
#include "model/hero.h"
#include "model/hero_equip.h"

namespace game {

using namespace engine;

namespace {

constexpr int LastAvatarStage = 2;
constexpr int FigureOrder = 121;
constexpr float HeartHealShare = 0.25f;

// Gives an empty value for a stage past the list's end, which BuildFigure and GetIdleSprite read
// as having no skeleton. The stage must not be negative.
template <class T>
T AtStage(const std::vector<T>& stages, int stage) {
  return stage < std::ssize(stages) ? stages[stage] : T();
}

}  // namespace

ENGINE_COMPONENT(Hero);

void Hero::Bind(Fields& fields) {
  fields("color", color);
  fields("heroColor", heroColor);
  fields("skeletonAnimations", skeletonAnimations);
  fields("heroIdle", heroIdle);
  fields("avatar", avatar);
  fields("avatarLocked", avatarLocked);
  fields("specialDiamondGlow", specialDiamondGlow);
  fields("platform", platform);
  fields("projectile", projectile);
  fields("chip", chip);
  fields("heroMaterial", heroMaterial);
  fields("scale", scale);
}

void Hero::Awake() {
  hBase = Host().GetInChildren<HeroBase>();
  baseObjLScale = hBase->Host().LocalScale();
  hBase->holderObj->SetLocalScale(scale);
  // The model isn't set yet, so the avatar stage is unknown; BuildFigure replaces this sprite
  // later.
  hBase->spriteObj->SetSprite(AtStage(heroIdle, 0));
  hBase->spriteObj->SetMaterial(heroMaterial);
  hBase->platformObj->SetSprite(platform);
  hBase->platformObj->SetMaterial(heroMaterial);
  hBase->progressStone->SetActive(false);
  hBase->animator->SetTrigger("StartIdle");
  SetActive(hBase->backgroundHPArmor, false);

  const Ref<Board> board = GameManager::Board();
  if (!board) return;
  board->OnStartedSelection.Listen(this, &Hero::SelectionStarted);
  board->OnStoppedSelection.Listen(this, [this](int num, int) { SelectionStopped(num); });
  board->OnTileSelected.Listen(this, [this](Tile& tile) { CountTile(tile, +1); });
  board->OnTileDeselected.Listen(this, [this](Tile& tile) { CountTile(tile, -1); });
  board->OnCurrentTurnEnded.Listen(this, &Hero::CheckSpecialStoneSpawn);
  board->OnObjectDestroyed.Listen(this, &Hero::StoneDestroyed);
}

void Hero::Initialize(model::Shared<model::HeroEquip> slot, AnyObject parent, Vec2 position, float size) {
  Model = std::move(slot);
  CurrentID = Model->HeroIdentifier;
  originalPosition = position;
  Host().SetParent(parent);
  Host().SetPosition(position);
  Host().SetLocalScale(size);
  BuildFigure();
  TakeStats();

  hBase->textDMG->SetColor(heroColor);
  const auto special =
      ContentManager::GetTemplate<BoardObject>(StoneTypeExt::ToAssetString(Definition().specialGem, color));
  if (special) {
    hBase->progressStone->SetSprite(special->sprite);
    hBase->progressStoneStatBox->SetSprite(special->sprite);
  }
  // The stat box's meter shows the fresh count from the start, not whatever fill its template had.
  UpdateProgressStones();
  SetProgressStoneActive(false);
  GameManager::Sound()->ResetSequence(Utils::GetColoredSound(Sound::Game_AmmoStacked, color));
}

// The sprite is the figure unless this stage has a skeleton. In that case GetIdleSprite returns a
// null sprite, so the two aren't drawn over each other, and material and sorting go to the
// skeleton.
void Hero::BuildFigure() {
  figure = hBase->spriteObj;
  hBase->spriteObj->SetSprite(GetIdleSprite());
  if (const SkeletonData data = GetSkeletonAnimation()) {
    skeletonAnim = hBase->skeletonObj->Add<Skeleton>();
    skeletonAnim->SetData(data);
    figure = skeletonAnim;
  }
  figure->SetMaterial(heroMaterial);
  figure->SetSorting(SortingLayer::Stones, FigureOrder);
}

// Sets base and current values alike, bonuses included, so another call would restore full health
// and restart the revival countdown. critPRNG is built from Crit and has to come after it.
void Hero::TakeStats() {
  CurrentHealth = Health = Model->HealthBase() + Model->HealthBonus();
  CurrentAttackPower = AttackPower = Model->AttackPowerBase() + Model->AttackPowerBonus();
  CurrentHealingPower = HealingPower = Model->HealingPowerBase() + Model->HealingPowerBonus();
  CurrentDeathCount = DeathCount = Model->DeathCount();
  Crit = Model->CritBase() + Model->CritBonus();
  critPRNG = CritPRNG(Crit);
}

void Hero::Start() {
  hBase->statBox->PresentAttribute(AttributePresenter::Attribute::Attack, Model.get());
  hBase->statBox->PresentAttribute(AttributePresenter::Attribute::Healing, Model.get());
  hBase->statBoxBG->SetSprite(ContentManager::GetSprite(StoneColorExt::ToBackgroundSprite(Definition().color)));
  SetActive(hBase->lockStone, !HasSpecialStones());
}

void Hero::Update() {
  if (std::exchange(dirty, false)) DrawBars();
}

int Hero::Identifier() const { return Model->HeroIdentifier; }

std::string Hero::ToString() const { return Definition().name; }

const HeroDefinition& Hero::Definition() const { return *Model->Hero()->Definition(); }

// Whole division, capped at the last stage: if NewAvatarEach were 10, level 19 would give 1, and
// level 45 would give 2 instead of 4.
int Hero::AvatarStage() const { return std::min(Model->Hero()->Level / Config::NewAvatarEach, LastAvatarStage); }

SkeletonData Hero::GetSkeletonAnimation() const { return AtStage(skeletonAnimations, AvatarStage()); }

Sprite Hero::GetIdleSprite() const { return GetSkeletonAnimation() ? Sprite() : AtStage(heroIdle, AvatarStage()); }

int Hero::ProjectedDamage(const Actor&, int damage) const { return IsDead() ? 0 : std::min(damage, CurrentHealth); }

// Immunity shrinks the damage first, armour soaks up what it can, and health takes the rest,
// stopping at zero. With Immune 0.3, Armor 20 and 200 health, a hit of 100 becomes 70, armour
// absorbs 20 and health falls by 50 to 150.
void Hero::TakeDamage(Actor& instigator, int damage, HitFlags) {
  if (ImmuneTurns > 0) damage = Scaled(damage, 1 - Immune);
  CombatLog::TakeDamage(*this, instigator, damage);

  const int absorbed = std::min(damage, Armor);
  const int loss = std::min(damage - absorbed, CurrentHealth);
  Armor -= absorbed;
  CurrentHealth -= loss;
  dirty = true;
  GameManager::Battle()->OnHeroAttacked.Raise(*this, loss);

  ShowHit(instigator, damage);
  // A hero that is already dead has no health to lose, so loss is 0 and JustDied isn't run again.
  if (loss > 0 && IsDead()) JustDied(instigator, damage - loss);
  // Judged after immunity but before armour: a hit that armour absorbs whole still sounds like
  // damage.
  GameManager::Sound()->Play(damage < 1 ? Sound::BlockedAttack : Sound::Hero_TakeDamage);
}

// Heals what is missing and logs the rest as surplus: at 300 of 400, a heal of 250 gives 100 and
// wastes 150. The sparks then start from 10, a draw between 15 and 30; a full hero still gets at
// least 5.
void Hero::GetHeal(Actor& instigator, int heal) {
  const int gained = std::min(heal, Health - CurrentHealth);
  CurrentHealth += gained;
  dirty = true;
  CombatLog::TakeHeal(*this, instigator, gained, heal - gained);

  const int sparks = std::min(gained / 10, 25);
  hBase->particleHeal->Emit(CosmeticRandom().Range(sparks + 5, sparks + 20));
}

void Hero::JustDied(Actor& instigator, int overkill) {
  const Ref<Battle> battle = GameManager::Battle();
  CombatLog::Died(*this, instigator, overkill);
  battle->OnHeroDied.Raise(*this);

  DisableSplash();
  DisableLeach();
  DisableImmunity();
  DisableDamageAura();
  DisableHealAura();
  hBase->textDeath->SetText("");
  hBase->textDeath->Rect().SetAnchoredPosition({});
  hBase->animator->SetTrigger("Die");
  battle->UpdateHeroStoneMaterial(*this);
  DieCount = 0;

  // isReviving is a count, not a flag, as several heroes may be waiting at once. Each
  // ReviveByHeart lowers it, and the one that brings it to zero resumes the battle.
  if (battle->CanBeRevived(*this, {this, &Hero::ReviveByHeart})) {
    ++battle->isReviving;
    GameManager::Board()->SetPaused(true, true);
  }
  GameManager::Sound()->Play(Sound::Hero_JustDied);
}

void Hero::ReviveByHeart() {
  const Ref<Battle> battle = GameManager::Battle();
  battle->HealAllHeroesByPercentage(HeartHealShare);
  Revive();
  --battle->isReviving;
  battle->UpdateHeroStoneMaterial(*this);
  if (battle->isReviving == 0) battle->ResumeAfterHeart();
}

bool Hero::HasDiedTooOften() const { return GameManager::Cfg().HeroDieDiminishingReturns < DieCount; }

// Asking changes the count, so call it once a turn. From 3, three calls compare 3, 2 and 1 and the
// third answers true; after that the count is below 1 and the answer stays false. The decrement
// comes last so that a living hero doesn't use up its wait.
bool Hero::CanBeRevived() { return IsDead() && !HasDiedTooOften() && CurrentDeathCount-- == 1; }

// Does nothing for a living hero; otherwise health returns to its full value.
void Hero::Revive() {
  if (!IsDead() || HasDiedTooOften()) return;
  CheckSpecialStoneSpawn();
  CurrentHealth = Health;
  dirty = true;
  hBase->animator->SetTrigger("Revive");
  GameManager::Sound()->Play(Sound::Hero_Revive);
}

}  // namespace game
