/*
 * Draws stone colours and critical hits from the shared `MersenneTwister`, so each draw here moves
 * the sequence for its other users too.
 */
#include "foundation/core/random_utils.h"

#include "foundation/core/mersenne_twister.h"

namespace game {
namespace {

constexpr int MostDraws = 100;
constexpr int LeastColorsToAvoidRepeats = 3;

/// Counts from 1, in bit order. Running out of colours gives the last one.
StoneColor NthColor(StoneColor mask, int n) {
  for (StoneColor color : StoneColors) {
    if (HasAny(mask, color) && --n == 0) return color;
  }
  return StoneColors.back();
}

}  // namespace

StoneColor RandomUtils::GenerateColorMask(StoneColor mask) {
  const int count = NumBitsSet(Bits(mask));
  for (int draws = 1;; ++draws) {
    const StoneColor color = NthColor(mask, MersenneTwister::generate_uniformi(1, count));
    // The last permitted draw is taken even if it repeats, which bounds the loop.
    if (draws == MostDraws || count < LeastColorsToAvoidRepeats || Bits(color) != color_state) {
      color_state = Bits(color);
      return color;
    }
  }
}

bool CritPRNG::IsCriticalStrike() {
  const bool hit = MersenneTwister::generate_real() < currentProb;
  // A base of 0.25 gives 0.25, 0.5, 0.75 on successive misses, and 0.25 again after a hit.
  currentProb = hit ? baseProb : currentProb + baseProb;
  return hit;
}

}  // namespace game
