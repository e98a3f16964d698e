#pragma once

#include "engine/scene/component.h"

namespace game {

class Enemy;

// SEAM
class Battle : public engine::Component {
 public:
  engine::Ref<Enemy> GetEnemyByID(int /*monsterId*/, int /*index*/) const { return nullptr; }
};

}  // namespace game
