/*
 * Shows, hides and opens the gate, and keeps its star counter. Show is the one place that changes
 * visibility: it stops the tween in progress, starts a fade-in or the opening, and returns that
 * tween so that the caller can build it into a longer sequence. The opening leaves its parts
 * turned, scaled and transparent, and ResetParts puts them back for the next island.
 */
#include "meta/map/stargate_view.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/core/utils.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;

namespace {

constexpr float FadeInSeconds = 0.25f;
constexpr float StarStartScale = 2;
constexpr float StepSeconds = 0.25f;
constexpr float Tilt = 15;
constexpr float SpinSeconds = 0.5f;
constexpr float VanishSeconds = 0.7f;

}  // namespace

ENGINE_COMPONENT(StargateView);

void StargateView::Bind(Fields& fields) {
  fields("background", background);
  fields("button", button);
  fields("buttonImage", buttonImage);
  fields("label", label);
  fields("sparklePS", sparklePS);
  fields("starCounterCG", starCounterCG);
  fields("starUnlock", starUnlock);
  fields("stargate", stargate);
  fields("stargateImage", stargateImage);
  fields("visible", visible);
}

void StargateView::Awake() { canvasGroup = Host().Get<CanvasGroup>(); }

Tween StargateView::Show(bool value, bool animated) {
  visible = value;
  // Two tweens must not drive the same alpha, so the older one ends before the alpha is set or a
  // new tween starts.
  if (fadeTween.IsPlaying()) fadeTween.Kill();
  if (animated) {
    fadeTween = visible ? tween::Fade(canvasGroup, 1, FadeInSeconds) : UnlockStargateAnimation();
  } else {
    canvasGroup->SetAlpha(visible ? 1 : 0);
    fadeTween = {};
  }
  // Input follows the target state and not the tween, so a gate that is opening already takes no
  // second tap.
  canvasGroup->SetInteractable(visible);
  canvasGroup->SetBlocksRaycasts(visible);
  return fadeTween;
}

void StargateView::Present(int currentStars, int requiredStars) {
  label->SetText(Format(Utils::X_Div_Y, currentStars, requiredStars));
  // At 7 of 10 stars the counter shows; at 10 of 10 it hides.
  starCounterCG->SetAlpha(currentStars < requiredStars ? 1 : 0);
}

Tween StargateView::UnlockStargateAnimation() {
  starUnlock->Host().SetLocalScale(StarStartScale);
  const auto sound = [](const char* name) { return [name] { PlayInterfaceSound(name); }; };
  // Append waits for what came before, Join runs beside it. The steps last 0.25 + 0.25 + 0.25 +
  // 0.1 + 0.25 + 0.5 + 0.2 + 0.7 + 0.5 = 3 seconds.
  return tween::Sequence(this)
      .Append(tween::Scale(buttonImage, 0, StepSeconds))
      .Append(tween::Fade(starUnlock, 1, 0.1f))
      .Join(tween::Scale(starUnlock, 1, StepSeconds))
      .Join(tween::RotateBeyond360(starUnlock, 360, StepSeconds))
      .AppendCallback(sound(SoundNames::UI_UndefeatedMonsterClicked))
      .Append(tween::Rotate(stargate, Tilt, StepSeconds))
      .AppendInterval(0.1f)
      .AppendCallback(sound(SoundNames::UI_UndefeatedMonsterClicked))
      .Append(tween::Rotate(stargate, 2 * Tilt, StepSeconds))
      .Join(tween::Fade(starCounterCG, 0, StepSeconds))
      .Append(tween::RotateBy(background, -360, SpinSeconds).SetEase(Ease::Linear))
      .Append(tween::Fade(stargateImage, 0, 0.2f))
      .Join(tween::Fade(background, 0, 0.2f))
      .AppendCallback([this] {
        sparklePS->Play();
        PlayInterfaceSound(SoundNames::UI_Tower_Unlock);
      })
      .Append(tween::Fade(canvasGroup, 0, VanishSeconds).SetEase(Ease::InQuad))
      .Join(tween::RotateBy(starUnlock, -90, VanishSeconds))
      .Join(tween::Scale(starUnlock, StarStartScale, VanishSeconds))
      .AppendInterval(0.5f)
      .OnComplete(this, [this] { ResetParts(); });
}

// Runs while the whole group is at alpha 0, so the jump back isn't seen. A part newly animated in
// the opening needs its resting value here too. The star rests transparent, the other images
// white.
void StargateView::ResetParts() const {
  buttonImage->SetLocalScale(1);
  starUnlock->SetColor(Utils::ClearWhite);
  starUnlock->Host().SetLocalScale(1);
  stargate->Host().SetLocalRotation(0);
  background->Host().SetLocalRotation(0);
  starCounterCG->SetAlpha(1);
  stargateImage->SetColor(Color::White());
  background->SetColor(Color::White());
}

}  // namespace game
