#pragma once

#include "engine/ui/graphic.h"

namespace game {

/// Draws nothing, and catches touches.
class Touchable : public engine::Graphic {
 public:
  void Draw(engine::Painter& /*painter*/) const override {}
};

}  // namespace game
