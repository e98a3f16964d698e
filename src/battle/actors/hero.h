#pragma once

#include <array>

#include "board/stone_color.h"
#include "engine/anim/skeleton_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "foundation/content/definition_records.h"
#include "model/fwd.h"

namespace game {

class ArmorStone;

// SEAM
class Hero : public engine::Component {
 public:
  enum class ImmunityType { None, Stealth, Shield };

  float Splash = 0;
  float Leach = 0;

  bool IsDead() const { return false; }
  HeroDefinition Definition() const { return {}; }
  void GetHeal(Hero&, int) {}
  void AddSplash(int, float) {}
  void AddLeach(int, float) {}
  void AddImmunity(int, float, ImmunityType) {}
  void AddDamageAura(int, float) {}
  void AddHealAura(int, float) {}
  void MaxArmorFromStone(const ArmorStone&) {}
  void AddArmor(int) {}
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
