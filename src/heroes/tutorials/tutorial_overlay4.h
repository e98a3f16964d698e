#pragma once

#include "heroes/tutorials/hand_tutorial_overlay.h"

namespace game {

class WhiteBoxOverlay;

/// Introduces the spin wheel: the hand glides to the map's wheel and its hint box opens. A tap on the hand then opens
/// the wheel as the map's button would.
class TutorialOverlay4 : public HandTutorialOverlay {
 public:
  void Bind(engine::Fields& fields) override;
  void OnTapTarget() override;

 private:
  void Start() override;
  void LiftTheFingerOverTheNames() const;

  engine::Ref<engine::Object> Position0;
  engine::Ref<WhiteBoxOverlay> spinWheelOverlay;
};

}  // namespace game
