/*
 * Declares a hero's stone whose effect is damage over time, with its strength, length and reach
 * set in its fields.
 */
#pragma once

#include "board/objects/hero_stone.h"

namespace game {

/// Poisons enemies.
class DotStone : public HeroStone {
 public:
  // Target is the first living enemy, Wave every living one.
  enum class Radius { Target, Wave };

  /// Of its hero's attack power.
  int Multiplier = 8;
  int Turns = 4;
  Radius ApplyTo = Radius::Wave;

  void Bind(engine::Fields& fields) override;

 private:
  void Apply() override;
  void ShowLabel(Hero& owner) override;
  bool IsQuiet() const override { return true; }
};
ENGINE_ENUM(DotStone::Radius, Target, Wave)

}  // namespace game
