#pragma once

#include "heroes/tutorials/hand_tutorial_overlay.h"

namespace game {

class WhiteBoxOverlay;

/// Introduces the daily gifts: their button appears on the map and the hand glides to it. Tapping the hand opens them.
/// It waits for that tap for as long as it takes.
class TutorialDailyLoginOverlay : public HandTutorialOverlay {
 public:
  void Bind(engine::Fields& fields) override;
  void OnTapTarget() override;

 private:
  void Start() override;

  engine::Ref<engine::Object> Position0;
  /// Kept for the authored content; nothing shows it.
  engine::Ref<WhiteBoxOverlay> spinWheelOverlay;
};

}  // namespace game
