#pragma once

#include "engine/scene/object.h"

namespace engine {

class Graphic;

/// Lets the canvas on its object be touched, for as long as it is enabled. A nested canvas without one follows the
/// canvas above it.
class Raycaster : public Component {
 public:
  /// The frontmost graphic under a screen point that takes touches.
  static Ref<Graphic> TopmostAt(Vec2 screenPoint);
};

}  // namespace engine
