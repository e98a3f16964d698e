/*
 * Draws the state of the hero: the figure's tint, size and brightness, the numbers, the bars and
 * the stat box. Running tweens are kept in members such as hitFade, lastScaleTween, flash and
 * armorSequence, and the old one is killed before a new one starts, so that two don't write the
 * same value. DrawBars copies health and armor to the view and leaves opening and closing the
 * armor bar to ShowBackground.
 */
#include "battle/actors/actor_effects.h"
#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/actors/hero_base.h"
#include "battle/actors/progress_stone.h"
#include "effects/screen/fx_utils.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton.h"
#include "engine/core/format.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_camera.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "heroes/cards/attribute_presenter.h"

namespace game {

using namespace engine;

namespace {

constexpr char multiplyFormat[] = "{0}<size=30> x </size><size=40>{1}</size>";
constexpr char multiplyFormatHeal[] = "+{0}<size=30> x </size><size=40>{1}</size>";
constexpr char ArmoredHealthFormat[] = "{0}<size=85%><color=#EBBF30FF>+{1}</color></size>";

constexpr Vec2 ArmorBarOpen{160, 20};
constexpr Vec2 ArmorBarClosed{20, 20};

// A trigger that no transition has used yet stays set, so the opposite one is cleared first;
// otherwise a waiting hide could follow right after the show.
void SwitchTriggers(Animator& animator, bool show, std::string_view onShow, std::string_view onHide) {
  animator.ResetTrigger(show ? onHide : onShow);
  animator.SetTrigger(show ? onShow : onHide);
}

}  // namespace

void Hero::SetTintColor(Color tint) {
  // A hit's red that is still fading would paint over the new tint.
  hitFade.Kill();
  figure->OwnMaterial()->tint = tint;
}

// Writes the material directly: SetTintColor kills hitFade, so a hit's fade that went through it
// would stop itself at its first step.
Tween Hero::TweenTint(Color from, Color to, float seconds) {
  return tween::Value(this, from, to, seconds, [this](Color tint) { figure->OwnMaterial()->tint = tint; });
}

void Hero::SetCurrentHSBCVector(Vec4 value) {
  currentHSBCVector = value;
  figure->OwnMaterial()->hsbc = value;
  hBase->platformObj->OwnMaterial()->hsbc = value;
}

void Hero::Grow(Vec2 size, float seconds, Vec4 hsbc) {
  lastScaleTween.Kill();
  lastScaleTween = tween::Scale(hBase, size, seconds);
  SetCurrentHSBCVector(hsbc);
}

// Animates only the second component and reads the other three at each step, so a Grow during the
// flash keeps its values for them.
void Hero::FlashForStone() {
  flash.Kill();
  flash = tween::Value(this, 0.59f, NeutralHsbc.y, 0.25f, [this](float brightness) {
    SetCurrentHSBCVector({currentHSBCVector.x, brightness, currentHSBCVector.z, currentHSBCVector.w});
  });
}

void Hero::Animate(std::string_view animation, float timeScale) {
  if (!skeletonAnim) return;
  // An animation that is already playing is not set again, so a call that only changes the speed
  // doesn't start it over.
  if (skeletonAnim->AnimationName() != animation) skeletonAnim->SetAnimation(animation, true);
  skeletonAnim->SetTimeScale(timeScale);
}

void Hero::StandDown() {
  hBase->animator->SetTrigger("HideHealNumber");
  hBase->animator->SetTrigger("HideDamageNumber");
  if (!HasSpecialStoneReady()) SetProgressStoneActive(false);
  Animate("idle", 1);
}

void Hero::ShowDamageNumber(bool show) {
  SwitchTriggers(*hBase->animator, show, "ShowDamageNumber", "HideDamageNumber");
}

void Hero::ShowHealNumber(bool show) { SwitchTriggers(*hBase->animator, show, "ShowHealNumber", "HideHealNumber"); }

// 120 damage with a multiplier of 2 reads "120 x 2" in the smaller font; with a multiplier of 0
// the plain format leaves the second argument out.
void Hero::SetDamageText(float damage, float multiplier) {
  hBase->textDMG->SetFontSize(multiplier > 0 ? 55 : 70);
  hBase->textDMG->SetText(Format(multiplier > 0 ? multiplyFormat : "{0}", damage, multiplier));
}

void Hero::SetHealText(float heal, float multiplier) {
  hBase->textHeal->SetFontSize(multiplier > 0 ? 45 : 60);
  hBase->textHeal->SetText(Format(multiplier > 0 ? multiplyFormatHeal : "+{0}", heal, multiplier));
}

void Hero::ShowHit(const Actor& instigator, int damage) {
  hBase->particle0->Emit(4);
  hBase->particle1->Emit(30);
  FXUtils::CameraShake(0.25f);
  if (const auto* enemy = dynamic_cast<const Enemy*>(&instigator); enemy && enemy->Definition().tracked) {
    const Ref<ScreenFlash> screen = GameManager::MainCamera()->UseScreenFlash();
    FXUtils::DoScreenFlash(screen, FadeFlash(screen, {1, 0, 0, 0.2f}, 15));
  }
  // While a damage aura pulses, the pulse owns the tint and the hit's red is left out. The order
  // inside matters: SetTintColor kills hitFade, so the new fade has to start after it.
  if (!IsDamageAuraed()) {
    const float opacity = IsStealthed() ? Config::StealthOpacity : 1;
    const Color red{1, 0, 0, opacity};
    SetTintColor(red);
    hitFade = TweenTint(red, Color::White() * opacity, 1.5f);
  }
  hBase->textIn->SetText(Format("-{0}", damage));
  hBase->animator->SetTrigger("IncomeDamage");
  hBase->animator->SetTrigger("HideHealNumber");
  hBase->animator->SetTrigger("HideDamageNumber");
}

void Hero::DrawBars() {
  const HeroBase& view = *hBase;
  view.textHP->SetText(Format(Armor > 0 ? ArmoredHealthFormat : "{0}", CurrentHealth, Armor));
  view.maskHPBar->SetFillAmount(Share(CurrentHealth, Health));
  view.maskHPArmor->SetFillAmount(Share(Armor, MaxArmor));
  // The white bar waits half a second, then closes in on the new fill over one second. A further
  // change kills that tween and starts another with a fresh delay; equal fills start none.
  if (view.maskHPBarWhite->FillAmount() != view.maskHPBar->FillAmount()) {
    tween::Kill(view.maskHPBarWhite);
    tween::Fill(view.maskHPBarWhite, view.maskHPBar->FillAmount(), 1).SetDelay(0.5f);
  }
  if (Armor <= 0) {
    ShowBackground(false);
    SetActive(view.maskHPArmorWhite, false);
  } else {
    ShowBackground(true);
    SetActive(view.backgroundHPArmor, true);
    SetActive(view.maskHPArmorWhite, true);
    view.maskHPArmorWhite->SetFillAmount(view.maskHPArmor->FillAmount());
  }
  if (view.progressStone->isActive()) UpdateProgressStones();
}

void Hero::ShowBackground(bool visible) {
  constexpr float Step = 0.25f;
  // AddArmor and DrawBars ask for the same state again and again, so only a switch between shown
  // and hidden may restart the sequence.
  if (std::exchange(armorShown, visible) == visible) return;
  const Ref<Image> background = hBase->backgroundHPArmor;
  const Ref<Image> bar = hBase->maskHPArmor;
  const Ref<Image> trail = hBase->maskHPArmorWhite;
  armorSequence.Kill();
  armorSequence = tween::Sequence(this);
  if (visible) {
    SetActive(background, true);
    bar->SetAlpha(0);
    trail->SetAlpha(0);
    background->Rect().SetSizeDelta(ArmorBarClosed);
    armorSequence.Append(tween::Fade(background, 1, Step))
        .Append(tween::SizeDelta(background, ArmorBarOpen, Step))
        .Append(tween::Fade(bar, 1, Step))
        .AppendCallback([trail] { trail->SetColor(Color::White()); });
  } else {
    // Opening takes 0.75 seconds in three steps; closing waits 0.5 and runs them backwards, 1.25
    // in all. The background is switched off last, since its shrinking and fading would otherwise
    // not be seen.
    armorSequence.AppendInterval(0.5f)
        .AppendCallback([trail] { trail->SetAlpha(0); })
        .Append(tween::Fade(bar, 0, Step))
        .Append(tween::SizeDelta(background, ArmorBarClosed, Step))
        .Append(tween::Fade(background, 0, Step))
        .AppendCallback([background] { SetActive(background, false); });
  }
}

void Hero::ShowStats(bool visible) {
  // A tie counts as attack.
  const bool mostlyAttacks = CurrentAttackPower >= CurrentHealingPower;
  SetActive(hBase->statBox->attackContainer, mostlyAttacks);
  SetActive(hBase->statBox->healingContainer, !mostlyAttacks);
  hBase->statBoxCG->SetAlpha(visible ? 1 : 0);
  // The stat box's meter is otherwise only filled while the hero's own meter shows, and would show an old count.
  UpdateProgressStones();
}

void Hero::SetUIEnabled(bool enabled) { hBase->canvasObj->SetActive(enabled); }

}  // namespace game
