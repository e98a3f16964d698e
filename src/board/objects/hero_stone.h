#pragma once

#include <vector>

#include "board/objects/special_stone.h"
#include "engine/core/enum.h"

namespace game {

class Enemy;

/// A special that does nothing on the board: it flies to its hero, and acts when the hero fires it.
class HeroStone : public SpecialStone {
 public:
  enum class Radius { Myself, Team };

  BOFlags GetFlags() const override;
  void ActivateLabel() override;

 protected:
  engine::Routine OnSelected() override;
  void Activate(IntPosition pos, int selectedIndex) override;

  virtual void Apply() = 0;
  virtual void ShowLabel(Hero& owner) = 0;
  /// Whether the link to its hero comes without the burst and the child particles.
  virtual bool IsQuiet() const { return false; }

  std::vector<engine::Ref<Hero>> HeroesIn(Radius radius) const;
  /// Of the current wave.
  static std::vector<engine::Ref<Enemy>> LivingEnemies();
  void Burst(int particles = 30);
};
ENGINE_ENUM(HeroStone::Radius, Myself, Team)

}  // namespace game
