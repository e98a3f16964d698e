#pragma once

#include "engine/scene/object.h"
#include "heroes/tutorials/overlay_step.h"

namespace game {

/// Dims the screen but for one spot, and waits for a tap on the turning ring there.
class OverlayStepHighlight : public OverlayStep {
 public:
  OverlayStepHighlight(TutorialOverlay& overlay, engine::Ref<engine::Object> target)
      : OverlayStep(overlay), target(std::move(target)) {}

  /// The lit spot glides over to the target; a tap counts once it is there.
  void Activate() override;
  void Deactivate() override;

  engine::Ref<engine::Object> target;
};

}  // namespace game
