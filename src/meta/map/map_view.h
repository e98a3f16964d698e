#pragma once

#include "engine/scene/component.h"

namespace game {

// SEAM
class MapView : public engine::Component {
 public:
  void SetTouchEnabled(bool /*enabled*/) {}
};

}  // namespace game
