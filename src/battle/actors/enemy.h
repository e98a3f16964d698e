#pragma once

#include "engine/anim/skeleton_data.h"
#include "engine/scene/component.h"

namespace game {

class Hero;

// SEAM
class Enemy : public engine::Component {
 public:
  bool IsDead() const { return false; }
  void TakeDamage(Hero&, int) {}
  void AddDot(int, int) {}
  void Stun(int) {}
  void PlayLeachAnimation(int) {}
  void PlayLightningAnimation() {}
  void PlaySplashAnimation() {}

  int currentHealth = 0;
  engine::SkeletonData skeletonAnimation;
};

}  // namespace game
