#pragma once

#include "engine/ui/pointer_event.h"

namespace engine {
class Button;
}

namespace game {

/// Lets the button on its object report hard presses too. It clicks the button itself, unless the press was a hard one.
class ButtonForceTouch : public engine::Component, public engine::IPressHandler, public engine::IClickHandler {
 public:
  engine::Event<> onForceTouchBegin;
  /// Carries the pressure.
  engine::Event<float> onForceTouch;
  /// True when the finger left before the press was complete.
  engine::Event<bool> onForceTouchEnd;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  void Awake() override;
  void Update() override;

  engine::Ref<engine::Button> button;
  bool touchDown = false;
  /// This press has been a hard one.
  bool forceTouching = false;
};

}  // namespace game
