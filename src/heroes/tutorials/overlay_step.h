#pragma once

#include "engine/core/callback.h"

namespace game {

class TutorialOverlay;

/// One step of a guided tour. This plain kind shows nothing and waits until outside code moves the tour on; game input
/// stays as the step before left it.
class OverlayStep {
 public:
  explicit OverlayStep(TutorialOverlay& overlay) : tutorialOverlay(overlay) {}
  virtual ~OverlayStep() = default;

  /// After `setup`, as the step begins.
  virtual void Activate() {}
  /// Before `exit`, as the step ends.
  virtual void Deactivate() {}

  /// The tour's own work around the step: opening tabs and popups, setting flags, counting its progress.
  engine::Callback<> setup;
  engine::Callback<> exit;

 protected:
  TutorialOverlay& tutorialOverlay;
};

}  // namespace game
