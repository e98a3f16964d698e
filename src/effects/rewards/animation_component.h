#pragma once

#include "engine/scene/component.h"

namespace game {

/// A decoration of the map that can be set going and stopped.
class AnimationComponent : public engine::Component {
 public:
  virtual void AnimationStart(int index) = 0;
  virtual void AnimationStop(int index) = 0;
};

}  // namespace game
