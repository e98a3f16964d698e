/*
 * Draws uniform and triangular numbers from one generator that all the functions share, so each
 * draw moves the sequence on for the rest.
 */
#include "backend/utility/z_random.h"

#include <algorithm>
#include <cmath>

namespace zarvo::common::utility {
namespace {

/// Of so few bits that a float holds it exactly, and so stays below 1.
float Uniform() { return static_cast<float>(ZRandom::Random().Next() >> 8) * 0x1p-24f; }

// Inverts the triangular distribution, whose peak is `mean`. For 0, 10 and a peak of 5, a share of
// 0.125 lies on the rising side and gives sqrt(5 * 10 * 0.125) = 2.5.
double NextTriangularDouble(double min, double max, double mean) {
  const double share = Uniform();
  const double width = max - min;
  if (share < (mean - min) / width) return min + std::sqrt((mean - min) * width * share);
  return max - std::sqrt((max - mean) * width * (1 - share));
}

}  // namespace

engine::RandomSource& ZRandom::Random() {
  // Seeded once, at the first call.
  static engine::RandomSource source(engine::FreshSeed());
  return source;
}

float ZRandom::Range(float min, float max) { return (max - min) * Uniform() + min; }

int ZRandom::Range(int min, int max) { return Random().Range(std::min(min, max), std::max(min, max)); }

int ZRandom::RangeTriangle(int min, int max, int mean) {
  return engine::FloorToInt(NextTriangularDouble(min, max, mean));
}

float ZRandom::RangeTriangle(float min, float max, float mean) {
  return static_cast<float>(NextTriangularDouble(min, max, mean));
}

}  // namespace zarvo::common::utility
