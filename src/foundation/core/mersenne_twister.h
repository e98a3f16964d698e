#pragma once

#include <array>
#include <cstdint>

namespace game {

/// The one random source of the rules of play: MT19937, which seeds itself with 1337 at its first draw unless it was
/// seeded before. The state is shared by the whole program. Main thread only.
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

  /// Both ends are included. Gives `lower`, without a draw, unless `upper` is above it. The span may not exceed
  /// 4294967295 values.
  static std::int64_t generate_uniform(std::int64_t lower, std::int64_t upper);
  static int generate_uniformi(int lower, int upper) { return static_cast<int>(generate_uniform(lower, upper)); }

 private:
  static constexpr int N = 624;
  static constexpr int M = 397;
  static constexpr std::int64_t b32_mask = 0xFFFFFFFF;
  static constexpr std::int64_t lower_mask = 0x7FFFFFFF;
  static constexpr std::int64_t upper_mask = 0x80000000;
  static constexpr std::array<std::int64_t, 2> mag{0, 0x9908B0DF};

  static void Twist();

  static inline std::array<std::int64_t, N> mt{};
  /// N + 1 until the first seed.
  static inline int mti = N + 1;
};

}  // namespace game
