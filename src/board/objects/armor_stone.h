#pragma once

#include "board/objects/hero_stone.h"

namespace game {

/// Gives armour that grows with its hero's level.
class ArmorStone : public HeroStone {
 public:
  int BaseArmor = 200;
  float LevelScaling = 1.25f;
  Radius ApplyTo = Radius::Team;

  void Bind(engine::Fields& fields) override;
  /// 0 without its hero.
  int CalculateArmor() const;

 private:
  void Apply() override;
  void ShowLabel(Hero& owner) override;
  void Activate(IntPosition pos, int selectedIndex) override;
  bool IsQuiet() const override { return true; }
};

}  // namespace game
