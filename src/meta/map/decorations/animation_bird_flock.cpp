/*
 * Flies a bird in an endless loop: it waits, glides up from below to its resting place, flaps
 * twice and leaves along the same line. AnimationStop replaces the loop with a single startled
 * flight that starts from the resting place. AnimationStart is what looks up the level, so a stop
 * before any start does nothing.
 */
#include "meta/map/decorations/animation_bird_flock.h"

#include <cmath>
#include <numbers>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "model/level.h"
#include "model/player_manager.h"

namespace game {

using namespace engine;
using namespace engine::tween;

namespace {

constexpr float FlightSeconds = 2;
constexpr float FadeInSeconds = 0.5f;
constexpr float FadeOutAfter = 1.5f;
constexpr float FadeOutSeconds = 0.5f;
constexpr float LeastGap = 2;
constexpr float MostGap = 6;
constexpr float DelayCycle = 20;
/// How much higher a startled bird flies off.
constexpr float ScareHeight = 1.5f;
constexpr char Flap[] = "Flap";
constexpr char Flying[] = "Flying";

float Degrees(float y, float x) { return std::atan2(y, x) * 180 / std::numbers::pi_v<float>; }

}  // namespace

ENGINE_COMPONENT(AnimationBirdFlock);

void AnimationBirdFlock::Bind(Fields& fields) {
  fields("bird", bird);
  fields("flapOffset", flapOffset);
  fields("xDistance", xDistance);
  fields("yDistance", yDistance);
}

void AnimationBirdFlock::Awake() {
  birdRenderer = bird->Get<SpriteRenderer>();
  birdAnimator = bird->Get<Animator>();
}

void AnimationBirdFlock::OnDisable() { animationTween.Kill(); }

void AnimationBirdFlock::AnimationStart(int index) {
  // Looked up until a level is found, then kept; a later index does not change it.
  if (!level) level = GameManager::PlayerManager()->GetProgressLevel(index);
  if (!level || !level->Won) return;
  animationTween.Kill();
  const float r = Random().Range(-xDistance, xDistance);
  birdRenderer->SetColor(Color::White().WithAlpha(0));
  bird->SetLocalPosition({r, -yDistance});
  // Turns a bird drawn facing up along its path. With r = 2 and yDistance = 3 it rises from (2,
  // -3), and -56 + 90 gives a lean of 34 degrees. The way out to (-2, 3) has the same direction,
  // so the angle holds for the whole loop.
  bird->SetLocalRotation(Degrees(-yDistance, r) + 90);
  birdAnimator->SetBool(Flying, true);
  // Each start moves the shared delay on by 2 to 6 seconds and wraps it below 20: 17 + 5 becomes
  // 2.
  landingDelay = std::fmod(landingDelay + Random().Range(LeastGap, MostGap), DelayCycle);

  // With a flapOffset of 0.3 the bird lands 2 seconds after the delay, leaves at 2.6 and starts to
  // fade at 4.1, so it is gone at 4.6, just as the flight ends. The inserted time must follow any
  // change to the steps before it.
  animationTween =
      Sequence(this)
          .AppendInterval(landingDelay)
          .Append(MoveLocal(bird, {}, FlightSeconds).SetEase(Ease::OutQuad))
          .Join(Fade(birdRenderer, 1, FadeInSeconds))
          .AppendCallback(this, [this] { birdAnimator->SetBool(Flying, false); })
          .AppendInterval(flapOffset)
          .AppendCallback(this, [this] { birdAnimator->SetTrigger(Flap); })
          .AppendInterval(flapOffset)
          .AppendCallback(this,
                          [this] {
                            birdAnimator->SetTrigger(Flap);
                            birdAnimator->SetBool(Flying, true);
                          })
          .Append(MoveLocal(bird, {-r, yDistance}, FlightSeconds).SetEase(Ease::InQuad))
          .Insert(landingDelay + FlightSeconds + 2 * flapOffset + FadeOutAfter, Fade(birdRenderer, 0, FadeOutSeconds))
          .SetLoops(Endless);
}

void AnimationBirdFlock::AnimationStop(int /*index*/) {
  if (!level || !level->Won) return;
  animationTween.Kill();
  const float r = Random().Range(-xDistance, xDistance);
  birdRenderer->SetColor(Color::White());
  bird->SetLocalPosition({});
  // Here the vector points to the goal, not to the start, so 90 is taken off: a goal of (2, 4.5)
  // gives 66 - 90 = -24 degrees.
  bird->SetLocalRotation(Degrees(ScareHeight * yDistance, r) - 90);
  birdAnimator->SetBool(Flying, true);
  animationTween = Sequence(this)
                       .Append(MoveLocal(bird, {r, ScareHeight * yDistance}, FlightSeconds).SetEase(Ease::InQuad))
                       .Insert(FadeOutAfter, Fade(birdRenderer, 0, FadeOutSeconds))
                       .OnComplete(this, [this] { birdAnimator->SetBool(Flying, false); });
}

}  // namespace game
