#pragma once

#include "engine/core/random.h"

namespace zarvo::common::utility {

/// The library's own random numbers, apart from the game's. The upper bound of a range is never drawn.
class ZRandom {
 public:
  static engine::RandomSource& Random();

  // The bounds may come in either order
  static float Range(float min, float max);
  static int Range(int min, int max);

  // Likeliest at `mean`, and ever less so towards the bounds
  static int RangeTriangle(int min, int max, int mean);
  static float RangeTriangle(float min, float max, float mean);
};

}  // namespace zarvo::common::utility
