#pragma once

#include "engine/scene/object.h"

namespace game {

// SEAM
class HeroSwitchPanel : public engine::Component {
 public:
  /// Closes the open grid when the screen point lies outside it.
  void CloseUnlessTouched(engine::Vec2) {}
  /// In the world.
  engine::Vec2 ChangeButtonPosition() const { return Host().Position(); }
};

}  // namespace game
