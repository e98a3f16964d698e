#pragma once

#include "engine/scene/component.h"

namespace game {

/// Shrinks a child of a scaled canvas to the part of the screen that no notch covers.
class CanvasChildSafeArea : public engine::Component {
 private:
  void Awake() override { Fit(); }
  void Start() override { Fit(); }
  void Fit() const;
};

}  // namespace game
