#pragma once

#include "engine/scene/component.h"

namespace game {

// SEAM
class Enemy : public engine::Component {
 public:
  int currentHealth = 0;
};

}  // namespace game
