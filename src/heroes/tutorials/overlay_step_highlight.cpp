#include "heroes/tutorials/overlay_step_highlight.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "heroes/tutorials/tutorial_overlay.h"

namespace game {

using namespace engine;

namespace {

/// Seconds for the lit spot to reach its target.
constexpr float GlideTime = 1;

}  // namespace

void OverlayStepHighlight::Activate() {
  TutorialOverlay& overlay = tutorialOverlay;
  overlay.highlightCG->SetAlpha(1);
  overlay.highlightCG->SetInteractable(true);
  overlay.EnableGameInput(false);
  overlay.EnableTargetRotation(true);
  overlay.FitPointerTo(*target);
  // Towards the target as it is: a spot on a page that slides in comes to rest with it.
  const Ref<Object> spot = target;
  const Ref<Object> lit = overlay.background;
  tween::Custom(lit, GlideTime, [lit, spot]() -> tween::Painter {
    return [lit, spot, from = lit->Position()](float progress) {
      if (lit && spot) lit->SetPosition(LerpUnclamped(from, spot->Position(), progress));
    };
  }).OnComplete(&overlay, [&overlay] { overlay.targetTap = {&overlay, [&overlay] { overlay.NextStep(); }}; });
}

void OverlayStepHighlight::Deactivate() {
  TutorialOverlay& overlay = tutorialOverlay;
  overlay.EnableGameInput(true);
  overlay.EnableTargetRotation(false);
  overlay.highlightCG->SetAlpha(0);
  overlay.highlightCG->SetInteractable(false);
}

}  // namespace game
