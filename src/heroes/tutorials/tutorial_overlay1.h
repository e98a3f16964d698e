#pragma once

#include "heroes/tutorials/hand_tutorial_overlay.h"

namespace game {

class WhiteBoxOverlay;

/// Introduces the key chest: the hand glides to the map's chest, its hint box opens, and the dim fades away. The
/// introduction counts as given once all that has played, before the tap on the hand that ends it.
class TutorialOverlay1 : public HandTutorialOverlay {
 public:
  void Bind(engine::Fields& fields) override;
  void OnTapTarget() override;

 private:
  void Awake() override;
  void Introduced();
  void HangUnderTheRing() const;
  void KeepTheFingerOffTheNames() const;

  engine::Ref<engine::Object> Position0;
  engine::Ref<WhiteBoxOverlay> keyChestBox;
};

}  // namespace game
