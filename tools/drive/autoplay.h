#pragma once

#include "engine/core/random.h"

namespace drive {

enum class Skill {
  /// Looks for the chain that hurts the enemy most, or that heals when the team needs it.
  Keen,
  /// Takes any three stones.
  Careless
};

/// A player who sees only what is on the screen, and plays by dragging.
class Bot {
 public:
  explicit Bot(Skill skill = Skill::Keen) : skill(skill), random(engine::FreshSeed()) {}

  /// Taps lessons and dialogs away until the board takes a chain. Returns false instead once the level has ended or a
  /// revive is on offer. Throws `driver::Stuck` when none of that comes.
  static bool AwaitTurn();
  /// Draws one chain on a board that is ready for it.
  void Move();
  /// Plays until the level ends, declining any revive. Returns whether it was won.
  bool Fight();
  /// The chains drawn so far.
  int Turns() const { return turns; }

 private:
  Skill skill;
  int turns = 0;
  engine::RandomSource random;
};

}  // namespace drive
