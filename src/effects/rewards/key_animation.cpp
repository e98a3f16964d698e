/*
 * Fades a dark background in, grows a key and its turning rays, holds them for a second and takes
 * them away again. Both ways to start share Reveal and differ in the exit of the key: it shrinks
 * on the spot or flies off.
 */
#include "effects/rewards/key_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

using namespace engine::tween;

namespace {
constexpr float FadeSeconds = 0.3f;
}

ENGINE_COMPONENT(KeyAnimation);

void KeyAnimation::Bind(Fields& fields) {
  fields("background", background);
  fields("keyBackground", keyBackground);
  fields("key", key);
}

void KeyAnimation::ResetAnimation() const {
  background->SetColor(Color::Clear());
  keyBackground->Host().SetLocalScale(0);
  key->Host().SetLocalScale(0);
}

void KeyAnimation::StartAnimation(Callback<> onComplete) {
  TurnRays();
  Reveal(Scale(key, 0, FadeSeconds), std::move(onComplete));
}

void KeyAnimation::StartAnimationWithMovement(Vec2 pos, Callback<> onComplete) {
  // The endless turning isn't part of the reveal's sequence, so both need the id for one kill to
  // stop them.
  TurnRays().SetId(MovementId);
  const Tween flight = Sequence(this).Append(Scale(key, 0.21f, 0.5f)).Join(Move(key, pos, 0.5f));
  Reveal(flight, std::move(onComplete)).SetId(MovementId);
}

Tween KeyAnimation::TurnRays() const {
  // Linear easing joins one turn to the next without a visible pause.
  return RotateBy(keyBackground, 360, 10).SetEase(Ease::Linear).SetLoops(Endless);
}

Tween KeyAnimation::Reveal(const Tween& exit, Callback<> onComplete) {
  // The exit is joined to the closing fade, and the callback waits for the longer of the two: 0.3
  // + 1 + 0.3 = 1.6 seconds when the key shrinks, 0.3 + 1 + 0.5 = 1.8 when it flies.
  return Sequence(this)
      .Append(Fade(background, 0.75f, FadeSeconds))
      .Join(Scale(keyBackground, 1.2f, FadeSeconds).SetEase(Ease::OutBack))
      .Join(Scale(key, 1, FadeSeconds).SetEase(Ease::OutBack))
      .AppendInterval(1)
      .Append(Fade(background, 0, FadeSeconds))
      .Join(Scale(keyBackground, 0, FadeSeconds))
      .Join(exit)
      .AppendCallback(std::move(onComplete));
}

}  // namespace game
