#pragma once

#include "engine/ui/pointer_event.h"

namespace game {

/// Reports when it is pressed and when it is let go.
class HoldButton : public engine::Component, public engine::IPressHandler {
 public:
  engine::Event<bool> OnHoldChange;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace game
