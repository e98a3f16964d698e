/*
 * Runs a fade as a small state machine in `LateUpdate`. `PlayTransition` sets the first stage and
 * enables the component, which puts the material on the camera; reaching `Rest` disables it, which
 * takes the material off again. The camera thus has the effect only while a transition runs.
 */
#include "effects/screen/transition_effects.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(TransitionEffects);

void TransitionEffects::Bind(Fields& fields) {
  fields("startColor", startColor);
  fields("endColor", endColor);
  fields("animDuration", animDuration);
  fields("pauseDuration", pauseDuration);
}

Routine TransitionEffects::PlayTransition() {
  // Set before enabling, since a `LateUpdate` that finds `Rest` switches the component off.
  stage = Stage::FadeIn;
  SetEnabled(true);
  co_await Seconds(animDuration);
}

void TransitionEffects::OnEnable() {
  screenFlash->flash = startColor;
  Host().Get<Camera>()->SetPostMaterial(screenFlash);
}

void TransitionEffects::OnDisable() {
  if (const auto camera = Host().Get<Camera>()) camera->SetPostMaterial(nullptr);
}

void TransitionEffects::LateUpdate() {
  switch (stage) {
    case Stage::FadeIn: screenFlash->flash = Lerp(startColor, endColor, Advance(animDuration, Stage::Hold)); break;
    case Stage::Hold:
      screenFlash->flash = endColor;
      Advance(pauseDuration, Stage::FadeOut);
      break;
    case Stage::FadeOut: screenFlash->flash = Lerp(endColor, startColor, Advance(animDuration, Stage::Rest)); break;
    case Stage::Rest:
      screenFlash->flash = startColor;
      SetEnabled(false);
      break;
  }
}

// With a duration of 0.25, an elapsed 0.2 gives 0.8, and 0.26 gives 1 and moves on. The caller
// still blends the colours of the stage just ended, so it lands on its exact end colour. A
// duration of 0 ends at once, without a division.
float TransitionEffects::Advance(float duration, Stage next) {
  elapsed += Time::Delta();
  if (elapsed < duration) return elapsed / duration;
  elapsed = 0;
  stage = next;
  return 1;
}

}  // namespace game
