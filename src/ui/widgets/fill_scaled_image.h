#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// Sizes a scaled rectangle so that it covers its parent exactly.
class FillScaledImage : public engine::Component {
 private:
  void Start() override { Fill(); }
  void Update() override { Fill(); }
  void Fill();

  engine::Vec2 lastParentSize;
  engine::Vec2 lastScale;
};

}  // namespace game
