#pragma once

#include <cstdint>

namespace game {

/// The one random source of the rules of play: MT19937, seeded with 1337 until told otherwise. Main thread only.
class MersenneTwister {
 public:
  /// Only the low 32 bits count.
  static void seed(std::int64_t seed);

  /// From 0 to 4294967295.
  static std::int64_t generate();
  /// In [0, 1].
  static double generate_real();
  /// In [0, 1).
  static double generate_realr();
  /// In (0, 1).
  static double generate_reallr();

  /// Both ends are included. Gives `lower`, without a draw, unless `upper` is above it.
  static std::int64_t generate_uniform(std::int64_t lower, std::int64_t upper);
  static int generate_uniformi(int lower, int upper) { return static_cast<int>(generate_uniform(lower, upper)); }
};

}  // namespace game
