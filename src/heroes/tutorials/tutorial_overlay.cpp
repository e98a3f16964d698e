#include "heroes/tutorials/tutorial_overlay.h"

#include <algorithm>

#include "effects/anim/anim_util.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "flow/game_camera.h"
#include "flow/game_manager.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/local_text.h"
#include "heroes/tutorials/overlay_step_character.h"
#include "heroes/tutorials/overlay_step_highlight.h"
#include "meta/main_menu.h"

namespace game {

using namespace engine;

namespace {

/// Seconds to a turn of the ring.
constexpr float TurnTime = 5;
/// The ring's size, and the least it shrinks to by the screen's foot.
constexpr float RingSize = 140;
constexpr float LeastRingSize = 72;
/// The finger's place on the spot, from below and from above.
constexpr Vec2 HandBelow{16, -52};
constexpr Vec2 HandAbove{-16, 52};

}  // namespace

ENGINE_COMPONENT(TutorialOverlay);

void TutorialOverlay::Bind(Fields& fields) {
  fields.Required("highlightCG", highlightCG);
  fields.Required("background", background);
  fields.Required("targetCursor", targetCursor);
  fields.Optional("targetHand", targetHand);
  fields.Required("characterDialogCG", characterDialogCG);
  fields.Required("characterViewer", characterViewer);
  fields.Required("character", character);
  fields.Required("characterDialogLabel", characterDialogLabel);
  fields.Required("tapContinue", tapContinue);
  fields.Required("rightArrow", rightArrow);
  fields.Required("leftArrow", leftArrow);
}

void TutorialOverlay::Awake() {
  graphicRaycaster = Host().Get<Raycaster>();
  // Until a step takes the touches, they are the menu's: a tour that resumes at a pause must leave it usable.
  EnableGameInput(true);
  targetCursor->OnClick.Listen(this, &TutorialOverlay::OnCursorClick);
  if (const auto canvas = Host().Get<Canvas>()) canvas->SetCamera(GameManager::MainCamera()->nonBlurCamera);
}

OverlayStep& TutorialOverlay::AddStep(std::unique_ptr<OverlayStep> step) {
  return *steps.emplace_back(std::move(step));
}

OverlayStep& TutorialOverlay::AddStepHighlight(Ref<Object> target, Callback<> setup, Callback<> exit) {
  OverlayStep& step = AddStep(std::make_unique<OverlayStepHighlight>(*this, std::move(target)));
  step.setup = std::move(setup);
  step.exit = std::move(exit);
  return step;
}

OverlayStep& TutorialOverlay::AddStepPause(Callback<> setup, Callback<> exit) {
  OverlayStep& step = AddStep(std::make_unique<OverlayStep>(*this));
  step.setup = std::move(setup);
  step.exit = std::move(exit);
  return step;
}

OverlayStep& TutorialOverlay::AddStepCharacter(std::string characterSprite, std::string dialogKey, Side side,
                                               Callback<> setup, Callback<> exit) {
  OverlayStep& step =
      AddStep(std::make_unique<OverlayStepCharacter>(*this, std::move(characterSprite), std::move(dialogKey), side));
  step.setup = std::move(setup);
  step.exit = std::move(exit);
  return step;
}

void TutorialOverlay::StartTutorial(int stepIndex) {
  currentStepIndex = stepIndex;
  ActivateStep();
}

void TutorialOverlay::ActivateStep() {
  currentStep = steps.at(currentStepIndex).get();
  currentStep->setup();
  currentStep->Activate();
}

void TutorialOverlay::NextStep() {
  if (!Utils::InputEnabled()) return;
  if (currentStep) {
    currentStep->Deactivate();
    currentStep->exit();
  }
  screenTap = {};
  ++currentStepIndex;
  if (currentStepIndex < std::ssize(steps)) {
    ActivateStep();
  } else {
    currentStep = nullptr;
    Host().Destroy();
  }
}

void TutorialOverlay::OnPointerUp(const PointerEvent& /*event*/) { screenTap(); }

void TutorialOverlay::Update() {
  if (Utils::GetTouchUp() && screenTap) screenTap();
}

// A tour cut short, by a rebuild of the screens, still leaves the main menu taking touches.
void TutorialOverlay::OnDestroy() {
  if (const auto menu = GameManager::MainMenu()) menu->SetInputEnabled(true);
}

void TutorialOverlay::EnableGameInput(bool enabled) {
  if (const auto menu = GameManager::MainMenu()) menu->SetInputEnabled(enabled);
  if (graphicRaycaster) graphicRaycaster->SetEnabled(!enabled);
}

void TutorialOverlay::EnableTargetRotation(bool enable) {
  if (!enable) {
    rotatingTargetTween.Pause();
  } else if (rotatingTargetTween.IsAlive()) {
    rotatingTargetTween.Play();
  } else {
    rotatingTargetTween = AnimUtil::Rotate(targetCursor, TurnTime);
  }
}

void TutorialOverlay::FitPointerTo(const Object& target, bool roundWords) {
  // The overlay's canvas spans the screen: the room under the target's middle is the room for the ring's lower half.
  // A mark as wide as a ring or wider asks for a ring of its width: a wide button's words then lie inside it.
  const bool sized = target.TryRect() && target.Rect().Size().x >= LeastRingSize;
  const float wanted = sized ? target.Rect().Size().x : RingSize;
  const float room = Host().ToLocal(target.Position()).y - Host().Rect().LocalBox().min.y;
  const bool low = room < wanted / 2;
  const float ring = low ? std::max(LeastRingSize, 2 * room) : wanted;
  targetCursor->Rect().SetSize({ring, ring});
  if (!targetHand) return;
  if (roundWords && !low) {
    // From the left, pointing right, its tip at the arrows' inner edge, level with the words' middle.
    constexpr float Inside = 0.66f;
    constexpr Vec2 Fingertip{-13, 47};
    targetHand->Rect().SetAnchoredPosition(Vec2(-Inside * ring / 2, 0) - Vec2(Fingertip.y, -Fingertip.x));
    targetHand->SetLocalRotation(-90);
    return;
  }
  // A larger ring holds words around its middle: the finger keeps to the ring's inner edge, off them.
  const float grown = std::max(0.f, ring - RingSize);
  targetHand->Rect().SetAnchoredPosition(low ? HandAbove + Vec2(0, grown) : HandBelow - Vec2(0, grown));
  targetHand->SetLocalRotation(low ? 180.f : 0.f);
}

void TutorialOverlay::EnableTapToContinueLabel(bool enable) {
  SetActive(tapContinue, enable);
  if (!enable) {
    tapToContinueTween.Pause();
  } else if (tapToContinueTween.IsAlive()) {
    tapToContinueTween.Play();
  } else {
    tapToContinueTween = tween::PunchScale(tapContinue, Vec2(0.05f), 1.5f, 0).SetLoops(Endless);
  }
}

}  // namespace game
