/*
 * Moves, scales, recolors and blurs objects over time with coroutines. `Animate` is the shared
 * loop that turns elapsed time into a progress up to 1, and the routines built on it pass a
 * callback that interpolates from a start value to a target. The projectile routine awaits two
 * tween sequences instead, with the impact callback between them.
 */
#include "effects/anim/anim_util.h"
#include "engine/anim/particle_system.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace game::AnimUtil {

using namespace engine;

Routine Animate(float dur, TimingFunction timing, Callback<float> anim) {
  for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
    // The first frame's delta already counts: with a duration of 0.5 and frames of 0.2, progress
    // is 0.4, 0.8 and then exactly 1, so the target value is reached before the routine ends. A
    // duration of 0 goes straight to 1 without a division.
    const float progress = elapsed < dur ? elapsed / dur : 1;
    anim(timing ? timing(progress) : progress);
    if (elapsed >= dur) co_return;
    co_await NextFrame();
  }
}

Routine AnimatePingPong(float dur, TimingFunction timing, Callback<float> anim) {
  for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
    // A triangle wave two durations long: `elapsed / dur` of 0.5, 1 and 1.5 gives 0.5, 1 and 0.5.
    // The loop has no exit, so code after an await of this routine is not reached.
    const float progress = dur > 0 ? 1 - std::abs(Repeat(elapsed / dur, 2) - 1) : 1;
    anim(timing ? timing(progress) : progress);
    co_await NextFrame();
  }
}

Routine Scale(AnyObject obj, Vec2 to, float dur, TimingFunction timing) {
  return Animate(dur, timing,
                 {*obj, [=, from = obj->LocalScale()](float p) { obj->SetLocalScale(Lerp(from, to, p)); }});
}

Routine Position(AnyObject obj, Vec2 to, float dur, TimingFunction timing) {
  return Animate(dur, timing, {*obj, [=, from = obj->Position()](float p) { obj->SetPosition(Lerp(from, to, p)); }});
}

Routine Color(Ref<Renderer> obj, engine::Color to, float dur, TimingFunction timing) {
  return Animate(dur, timing, {obj, [=, from = obj->GetColor()](float p) { obj->SetColor(Lerp(from, to, p)); }});
}

Routine ColorGUI(Ref<Renderer> obj, engine::Color to, float dur, TimingFunction timing) {
  return Color(std::move(obj), to, dur, timing);
}

Routine Alpha(Ref<Renderer> obj, float to, float dur, TimingFunction timing) {
  return Color(obj, obj->GetColor().WithAlpha(to), dur, timing);
}

Routine BlurAnimation(Callback<float> setBlurSize, float from, float to, float dur) {
  // Set by hand because the first step of `Animate` is already one frame past `from`.
  setBlurSize(from);
  co_await Animate(dur, nullptr, {setBlurSize.GetOwner(), [=](float p) { setBlurSize(Lerp(from, to, p)); }});
}

Routine ProjectileAnimation(Ref<SpriteRenderer> projectile, Vec2 start, Vec2 end, Callback<> onImpact) {
  Object& object = projectile->Host();
  object.SetActive(true);
  // Earlier tweens on the renderer and its object have to go before the position, scale and alpha
  // are reset below, or they could keep writing to the same values.
  tween::Kill(projectile, true);
  tween::Kill(object, true);
  const Ref<ParticleSystem> trail = object.ChildCount() > 0 ? object.Child(0).Get<ParticleSystem>() : nullptr;
  if (trail) trail->Stop();
  object.SetPosition(start);
  object.SetLocalScale(1);
  if (trail) trail->Play();
  projectile->SetAlpha(0);

  co_await tween::Sequence(projectile)
      .SetId(projectile)
      .Append(tween::Fade(projectile, 1, 0.1f))
      .Append(tween::Move(projectile, end, 0.2f).SetEase(Ease::InCubic))
      .Join(tween::RotateBy(projectile, 360, 0.2f));
  onImpact();
  // The impact may have taken the projectile with it.
  if (!projectile) co_return;

  co_await tween::Sequence(projectile)
      .SetId(projectile)
      .Append(tween::Fade(projectile, 0, 1))
      .Join(tween::Scale(projectile, 7, 1))
      .Join(tween::RotateBy(projectile, 60, 1))
      .OnComplete(projectile, [projectile, trail] {
        projectile->SetAlpha(0);
        if (trail) trail->Stop();
      });
}

}  // namespace game::AnimUtil
