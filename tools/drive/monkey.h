#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace engine {
class Selectable;
}

namespace drive {

/// A player who does anything at all: taps buttons and the screen, drags, goes back, types, leaves the game and comes
/// back, and moves the clock on. One seed gives one run.
class Monkey {
 public:
  Monkey() : random(engine::FreshSeed()) {}

  /// Plays from whatever shows until that many minutes of the game's time have passed, and prints what it did. Throws
  /// `driver::Stuck` when for long nothing on the screen takes a tap or a chain.
  void Play(float minutes);

 private:
  void Act();
  /// Prefers what can be tapped, as a curious player would.
  void TapSomething();
  std::vector<engine::Ref<engine::Selectable>> Reachable();
  void Drag();
  void TakeABreak();
  void MoveTheClock();
  void Type();
  engine::Vec2 AnyPoint();

  engine::RandomSource random;
  int taps = 0, drags = 0, moves = 0, backs = 0, breaks = 0, jumps = 0;
};

}  // namespace drive
