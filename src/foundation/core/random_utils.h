#pragma once

#include <bit>
#include <cstdint>

#include "board/stone_color.h"

namespace game {

class RandomUtils {
 public:
  static constexpr int NumberOfColors = StoneColorExt::Num - 1;

  static constexpr int NumBitsSet(int bits) { return std::popcount(static_cast<unsigned>(bits)); }

  /// One colour of the set. Out of three or more it avoids the colour that it gave last, to whichever caller.
  static StoneColor GenerateColorMask(StoneColor mask);
  static StoneColor GenerateColor() { return GenerateColorMask(AllStoneColors); }

 private:
  /// The colour given last, or -1 before the first.
  static inline std::int64_t color_state = -1;
};

/// Rolls critical hits. Every miss adds the base chance to that of the next roll, so droughts stay short.
class CritPRNG {
 public:
  explicit CritPRNG(float probability = 0) : baseProb(probability), currentProb(probability) {}

  bool IsCriticalStrike();

 private:
  float baseProb;
  float currentProb;
};

}  // namespace game
