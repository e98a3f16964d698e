#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A small seedable generator that gives the same numbers on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

  std::uint32_t Next();
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  float Value() { return Range(0.f, 1.f); }
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t state;
};

/// The general source. The game may reseed it by assignment.
RandomSource& Random();

/// The source of particles and shakes, kept apart so that looks never change the course of play.
RandomSource& CosmeticRandom();

/// A seed for another generator: unpredictable, or the next of a fixed series once `FixSeeds` was called.
std::uint32_t FreshSeed();
/// Makes every source of the run follow from one number.
void FixSeeds(std::uint64_t seed);

}  // namespace engine
