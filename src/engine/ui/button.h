#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IClickHandler {
 public:
  /// Raising it from code clicks the button, locked or not.
  Event<> OnClick;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
