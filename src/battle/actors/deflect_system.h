#pragma once

#include "board/stone_color.h"
#include "engine/scene/component.h"

namespace game {

/// Shows a shot glancing off an enemy that is immune to it. The particles on its object list one look for each colour.
class DeflectSystem : public engine::Component {
 public:
  void Emit(int n, StoneColor color);
};

}  // namespace game
