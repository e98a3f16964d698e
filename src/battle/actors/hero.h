#pragma once

#include <array>

#include "board/stone_color.h"
#include "engine/anim/skeleton_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "model/fwd.h"

namespace game {

// SEAM
class Hero : public engine::Component {
 public:
  int AttackPower() const { return 0; }
  int CurrentAttackPower() const { return 0; }
  int Charge() const { return 0; }

  std::array<engine::Sprite, 3> avatar;
  std::array<engine::Sprite, 3> avatarLocked;
  engine::Sprite specialDiamondGlow;
  StoneColor color = StoneColor::Null;
  model::Shared<model::HeroEquip> Model() const { return nullptr; }
  std::array<engine::SkeletonData, 3> skeletonAnimations;
};

}  // namespace game
