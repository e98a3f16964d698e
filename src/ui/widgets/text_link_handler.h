#pragma once

#include <string>

#include "engine/ui/pointer_event.h"

namespace game {

/// Reports taps on the links of the label on its object. The label must be a raycast target.
class TextLinkHandler : public engine::Component, public engine::IClickHandler {
 public:
  /// Carries the link's id.
  engine::Event<const std::string&> OnLinkClicked;

  void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace game
