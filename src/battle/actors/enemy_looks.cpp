/*
 * Draws an enemy's state and plays its reactions: health bars, turn counter, tint, hits, death,
 * badges, introductions and screen effects. Changed numbers go through the dirty flag, and Update
 * redraws the texts and bars at most once a frame. Running tweens are kept in members such as
 * fadeSeq, recSeq and healthBarSequence, so that a newer effect can kill or finish an older one
 * that writes to the same colour, scale or fill.
 */
#include <algorithm>

#include "battle/actors/actor_effects.h"
#include "battle/actors/enemy.h"
#include "battle/actors/enemy_base.h"
#include "board/objects/board_object.h"
#include "effects/anim/anim_util.h"
#include "effects/rewards/crit_label.h"
#include "effects/screen/fx_utils.h"
#include "effects/screen/screen_flash.h"
#include "effects/text/glyph_label_animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_camera.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definition_records.h"
#include "heroes/tutorials/white_box_overlay.h"

namespace game {

using namespace engine;

void Enemy::Update() {
  if (!std::exchange(dirty, false)) return;
  hBase->textHP->SetText(ToText(currentHealth));
  if (CanAttack()) hBase->textTurn->SetText(ToText(currentTurn));
  hBase->maskDMGBar->SetFillAmount(Share(currentHealth, Health));
  // The bar that fills at a wave's start gives way to the first chain or hit, or its filling would draw over them.
  if (projectedHealth < Health) healthBarSequence.Complete();
  // Set after Complete, which leaves this same bar full; the other way round the projected share
  // would be lost.
  hBase->maskHPBar->SetFillAmount(Share(projectedHealth, Health));
}

Object& Enemy::TurnLabel() const { return hBase->textTurn->Host(); }

void Enemy::SetUIEnabled(bool enabled) { hBase->canvasObj->SetActive(enabled); }

void Enemy::BlinkCounter(bool first) { hBase->animTurn->Play(first ? "EnemyUIBlink1" : "EnemyUIBlink2"); }

// Kills the hit fade first, since its next step would overwrite the new tint. currentTintColor
// keeps the resting colour that ShowHit fades back to.
void Enemy::SetTintColor(Color tint) {
  fadeSeq.Kill();
  figure->OwnMaterial()->tint = currentTintColor = tint;
}

void Enemy::PlayOnce(std::string_view animation, float mix) {
  if (!skeletonAnim) return;
  skeletonAnim->SetAnimation(animation, false, mix);
  skeletonAnim->QueueAnimation("idle", true);
}

void Enemy::IdleAddAnimation() {
  // A fallen enemy keeps its death pose.
  if (!skeletonAnim || IsDead() || skeletonAnim->AnimationName() == "attack") return;
  constexpr float Mix = 0.5f;
  // Without idle_add a looping idle is enough and no further call is booked. With it, the method
  // calls itself again after 15 to 25 s.
  if (!skeletonAnim->HasAnimation("idle_add")) return skeletonAnim->SetAnimation("idle", true, Mix);
  skeletonAnim->SetAnimation("idle_add", false, Mix);
  skeletonAnim->QueueAnimation("idle", true, Mix);
  CallAfter(CosmeticRandom().Range(15.f, 25.f), {this, &Enemy::IdleAddAnimation});
}

// The knock starts from wherever the figure is now, so two hits within 0.075 s take the scale from
// 1 to 0.95 to 0.9. The new recSeq returns to scale 1 and position zero, which are absolute
// values, so repeated hits leave no lasting drift.
void Enemy::ShowHit(const Actor& instigator, HitFlags flags) {
  constexpr float Recoil = 0.05f;
  Object& body = figure->Host();
  body.SetLocalScale(body.LocalScale() - Recoil);
  body.SetLocalPosition(body.LocalPosition() + Recoil);
  recSeq.Kill();
  recSeq = tween::Sequence(this)
               .AppendInterval(0.075f)
               .Append(tween::Scale(body, 1, 0.1f))
               .Join(tween::MoveLocal(body, {}, 0.1f));

  if (flags == HitFlags::Normal) {
    for (const auto& burst : {hBase->particle0, hBase->particle1}) {
      burst->SetTextureRow(EnemyBase::PickColorIndex(instigator.GetColor()));
      burst->Emit(1);
    }
    hBase->particle2->Emit(3);
    hBase->particle3->Emit(2);
  }
  FXUtils::CameraShake(0.15f);
  const float side = Host().Position().x - instigator.Host().Position().x;
  // An enemy at x = 2 hit from x = 0 gives a side of 2 and triggers HitLeft; up to 0.5 either way
  // it is HitCenter.
  hBase->animator->SetTrigger(side > 0.5f ? "HitLeft" : side < -0.5f ? "HitRight" : "HitCenter");

  if (!skeletonAnim || Stunned) return;
  PlayOnce("hit", 0);
  fadeSeq.Kill();
  // Writes to the material directly, as SetTintColor would kill this very tween and store each
  // shade of red as the resting colour.
  fadeSeq = tween::Value(this, Color{1, 0, 0}, currentTintColor, 1.5f,
                         [this](Color tint) { figure->OwnMaterial()->tint = tint; });
}

// A skeleton's death animation plays once with nothing queued behind it. Otherwise the figure
// fades out after 0.2 s through SetTintColor, which also ends a hit fade; that one lasts 1.5 s and
// would bring the colour back.
void Enemy::ShowDeath() {
  if (skeletonAnim && skeletonAnim->HasAnimation("death")) {
    skeletonAnim->SetStateTimeScale(1);
    skeletonAnim->SetAnimation("death", false, 0);
    return;
  }
  hBase->animator->SetTrigger("Death");
  tween::Value(this, Color::White(), Color::Clear(), 0.2f, [this](Color tint) { SetTintColor(tint); }).SetDelay(0.2f);
}

void Enemy::SetPoison(bool poison) {
  const Color venom = StoneColorExt::ToColor(StoneColor::Purple);
  // The venom's light hue, so that the number reads on the bar that takes its base hue.
  constexpr Color PaleVenom = Color::Hex(0xe6b0ff);
  poison ? hBase->poisonParticle->Play() : hBase->poisonParticle->Stop();
  hBase->textHP->SetColor(poison ? PaleVenom : Color::White());
  hBase->maskHPBar->SetColor(poison ? venom : healthBarColor);
}

void Enemy::ShowBadges() {
  ShowBadge(definition->immunity, hBase->shieldFrame);
  ShowBadge(Vulnerability, hBase->shieldBrokenFrame);
}

void Enemy::ShowFirstWaveAnimation() {
  SetUIEnabled(true);
  GameManager::Sound()->Play(appearSoundName);
  ShowBadges();
  IdleAddAnimation();
}

// Returns the sequence so that a caller can append to it or wait for it. The health bar stays
// transparent until ShowEnemyHealthBar(true), and for an enemy that never attacks the help box
// follows the name.
Tween Enemy::ShowEnemyIntroduction() {
  SetUIEnabled(true);
  GameManager::Sound()->Play(appearSoundName);
  FXUtils::CameraShake(0.05f);
  ShowEnemyHealthBar(false);
  const Tween introduction =
      tween::Sequence(this).Append(hBase->nameLabel->Host().Get<GlyphLabelAnimation>()->Animate(0.75f));
  IdleAddAnimation();
  ShowBadges();
  return NeverAttacks() ? introduction.AppendCallback([this] { ShowHelp(); }) : introduction;
}

void Enemy::ShowHelp() {
  const auto help = ContentManager::GetItem<WhiteBoxOverlay>("HelpOverlay", hBase->canvasObj);
  help->Rect().SetAnchoredPosition({250, -25});
  // Held false until just before AnimateOut, 5.5 s after this call.
  help->canAnimateOut = false;
  constexpr float Arrival = 0.5f;
  constexpr float Stay = 5;
  // Timed by the enemy, not by the box: a box that animates in ends every tween of its own, which would take its
  // leaving with them.
  tween::Sequence(this)
      .AppendInterval(Arrival)
      .AppendCallback(help, [help] { help->AnimateIn(); })
      .AppendInterval(Stay)
      .AppendCallback(help, [help] {
        help->canAnimateOut = true;
        help->AnimateOut();
      });
}

void Enemy::IntroduceEnemyUI() {
  SetUIEnabled(true);
  tween::PunchScale(hBase->nameLabel, hBase->nameLabel->Host().LocalScale() * 0.1f, 0.3f);
  ShowEnemyHealthBar(false);
}

void Enemy::ShowEnemyHealthBar(bool show) {
  const Ref<CanvasGroup> bar = hBase->healthBarCG;
  bar->SetAlpha(0);
  if (!show) return;
  bar->Rect().SetAnchoredPosition({0, 20});
  hBase->maskHPBar->SetFillAmount(0);
  healthBarSequence = tween::Sequence(this)
                          .Append(tween::MoveAnchoredY(bar, 0, 0.3f))
                          .Join(tween::Fade(bar, 1, 0.3f))
                          .AppendInterval(0.1f)
                          .Append(tween::Fill(hBase->maskHPBar, 1, 0.85f));
}

// One badge image serves both kinds, told apart by the frame, and Null shows none. The sprites are
// swapped 0.5 s later, so the callback holds its own copies, while the position for the animation
// is worked out at once.
void Enemy::ShowBadge(StoneColor colors, const Sprite& frame) {
  if (colors == StoneColor::Null) return;
  const Ref<Image> badge = hBase->shield;
  const Sprite stone =
      ContentManager::GetTemplate<BoardObject>(Format("Stone{0:D2}", StoneColorExt::ToInt(colors)))->sprite;
  showImmunitySequence =
      tween::Sequence(this)
          .AppendInterval(0.5f)
          .AppendCallback([this, badge, stone, frame] {
            hBase->shieldStone->SetSprite(stone);
            badge->SetSprite(frame);
            SetActive(badge, true);
          })
          .Append(AnimUtil::ShowImmunityAnimation(badge, badge->Host().Parent()->ToLocal(Host().Position())));
}

// Leaves the badge alone while its entrance plays. The endless pulse is made when none is alive
// and then reused; Rewind, unlike a pause, puts the badge back to where the pulse began.
void Enemy::SetImmunityPulse(bool active) {
  if (showImmunitySequence.IsPlaying()) return;
  if (!immunityPulseSequence.IsAlive()) immunityPulseSequence = AnimUtil::Pulse(hBase->shield, 1.3f, 0.6f, Endless);
  const bool playing = immunityPulseSequence.IsPlaying();
  if (active && !playing) immunityPulseSequence.Play();
  if (!active && playing) immunityPulseSequence.Rewind();
}

Ref<CritLabel> Enemy::PlayCritLabelAnimation(int dmg, std::string_view text) {
  const auto label = ContentManager::GetItem<CritLabel>("CriticalStrikeText");
  label->text->SetText(Format(text, dmg));
  label->PlayAnimationAt(hBase->canvasObj,
                         {CosmeticRandom().Range(-200.f, 200.f), CosmeticRandom().Range(-200.f, -100.f)});
  return label;
}

// The spray grows with the leach up to a cap: 250 makes least 25 and the draw runs from 25 to 75,
// while from 600 on it runs from 60 to 110.
void Enemy::PlayLeachAnimation(int leach) {
  const int least = std::min(leach / 10, 60);
  hBase->leachParticle->Emit(CosmeticRandom().Range(least, least + 50));
}

void Enemy::PlayLightningAnimation() {
  // ShowEffect destroys its object after a while, so this refuses a second lightning, flash
  // included, as long as the first still exists.
  if (lightningObj) return;
  const Ref<ScreenFlash> screen = GameManager::MainCamera()->UseScreenFlash();
  FXUtils::DoScreenFlash(screen, LightningScreenFlash(screen));
  lightningObj = ShowEffect("Lightning", {0, 2});
}

void Enemy::PlaySplashAnimation() {
  if (splashObj) return;
  FXUtils::CameraShake(0.4f);
  splashObj = ShowEffect("Splash", {0, 0.25f});
}

Ref<Object> Enemy::ShowEffect(std::string_view name, Vec2 position) {
  const Ref<Object> effect = ContentManager::GetItem(name, hBase->holderObj);
  effect->SetLocalScale(0.75f);
  effect->SetLocalPosition(position);
  for (const auto& renderer : effect->GetAllInChildren<SpriteRenderer>(Search::All)) renderer->SetSortingOrder(51);
  effect->DestroyAfter(1);
  return effect;
}

Routine Enemy::AttackFlash(Ref<ScreenFlash> flash) { return FadeFlash(flash, Color::White().WithAlpha(0.15f), 5); }

Routine Enemy::LFlash(Ref<ScreenFlash> flash) {
  CallAfter(0, {flash, [] { FXUtils::CameraShake(0.4f); }});
  co_await FadeFlash(flash, Color::White().WithAlpha(0.65f), 5);
}

// Each flash is awaited to its end before the next pause starts, so the pauses add to the fades
// instead of overlapping them.
Routine Enemy::LightningScreenFlash(Ref<ScreenFlash> flash) {
  for (const float pause : {0.2f, 0.3f, 0.15f}) {
    co_await Seconds(pause);
    co_await LFlash(flash);
  }
}

}  // namespace game
