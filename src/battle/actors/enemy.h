#pragma once

#include "engine/anim/skeleton_data.h"
#include "engine/scene/component.h"

namespace game {

// SEAM
class Enemy : public engine::Component {
 public:
  int currentHealth = 0;
  engine::SkeletonData skeletonAnimation;
};

}  // namespace game
