#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "ui/popups/notices/character_dialog_content_view.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Raycaster;
struct PointerEvent;
}  // namespace engine

namespace game {

class ILocalText;
class OverlayStep;

/// A guided tour over the menu, as a list of steps: a lit spot to tap, a character who speaks, or a pause until outside
/// code goes on. While a spot or a character shows, only the overlay takes touches. After the last step the overlay
/// goes with its object.
class TutorialOverlay : public engine::Component {
 public:
  using Side = CharacterDialogContentView::Side;

  void Bind(engine::Fields& fields) override;

  // Building; each returns the new step, which the overlay keeps
  OverlayStep& AddStepHighlight(engine::Ref<engine::Object> target, engine::Callback<> setup = {},
                                engine::Callback<> exit = {});
  OverlayStep& AddStepPause(engine::Callback<> setup = {}, engine::Callback<> exit = {});
  OverlayStep& AddStepCharacter(std::string characterSprite, std::string dialogKey, Side side,
                                engine::Callback<> setup = {}, engine::Callback<> exit = {});
  OverlayStep& AddStep(std::unique_ptr<OverlayStep> step);

  // Running. Earlier steps' actions are not run when a tour starts further on.
  void StartTutorial(int stepIndex);
  void ActivateStep();
  /// Ends the current step and begins the next, or ends the tour. Not while the game's input is switched off.
  void NextStep();
  int currentStepIndex = 0;

  // Input
  void OnCursorClick() { targetTap(); }
  void OnPointerUp(const engine::PointerEvent& event);
  /// What a tap on the ring does now, and a tap anywhere; empty for nothing.
  engine::Callback<> targetTap;
  engine::Callback<> screenTap;

  // For the steps
  /// Off: only the overlay takes touches; on: only the menu does.
  void EnableGameInput(bool enabled);
  void EnableTapToContinueLabel(bool enable);
  void EnableTargetRotation(bool enable);
  /// Sizes the ring and turns the finger for a target. By the screen's foot the ring shrinks to stay on the screen and
  /// the finger points down at it from above; elsewhere the ring is full-sized (as wide as the target's mark, when that
  /// is as wide as a ring) and the finger points up from below.
  /// A ring round words (`roundWords`) has the finger come from the left, off them.
  void FitPointerTo(const engine::Object& target, bool roundWords = false);

  engine::Ref<engine::CanvasGroup> highlightCG;
  /// Carries the lit spot and the ring over to the target.
  engine::Ref<engine::Object> background;
  engine::Ref<engine::Button> targetCursor;
  /// The finger on the lit spot, beside the ring; may be absent.
  engine::Ref<engine::Object> targetHand;
  engine::Ref<engine::CanvasGroup> characterDialogCG;
  engine::Ref<engine::Object> characterViewer;
  engine::Ref<engine::Image> character;
  /// Its parent is the speech bubble.
  engine::Ref<ILocalText> characterDialogLabel;
  engine::Ref<engine::Object> tapContinue;
  engine::Ref<engine::Object> rightArrow;
  engine::Ref<engine::Object> leftArrow;

 private:
  void Awake() override;
  void Update() override;
  /// However the tour ends, the menu takes touches again.
  void OnDestroy() override;

  engine::Ref<engine::Raycaster> graphicRaycaster;
  std::vector<std::unique_ptr<OverlayStep>> steps;
  OverlayStep* currentStep = nullptr;
  // Made once, then paused and resumed
  engine::Tween rotatingTargetTween;
  engine::Tween tapToContinueTween;
};

}  // namespace game
