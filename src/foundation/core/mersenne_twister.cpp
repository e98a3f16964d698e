#include "foundation/core/mersenne_twister.h"

#include <stdexcept>

namespace game {
namespace {

constexpr std::int64_t UnseededSeed = 1337;
constexpr std::int64_t Largest = 4294967295;
/// Exactly 1 / 4294967295, so that the largest draw gives 1.
constexpr double ToUnit = 1.0 / 4294967295.0;

}  // namespace

void MersenneTwister::seed(std::int64_t seed) {
  mt[0] = seed & b32_mask;
  for (int i = 1; i < N; ++i) {
    mt[i] = (1812433253 * (mt[i - 1] ^ (mt[i - 1] >> 30)) + i) & b32_mask;
  }
  mti = N;
}

void MersenneTwister::Twist() {
  for (int k = 0; k < N; ++k) {
    const std::int64_t y = (mt[k] & upper_mask) | (mt[(k + 1) % N] & lower_mask);
    mt[k] = mt[(k + M) % N] ^ (y >> 1) ^ mag[y & 1];
  }
  mti = 0;
}

std::int64_t MersenneTwister::generate() {
  if (mti >= N) {
    if (mti == N + 1) seed(UnseededSeed);
    Twist();
  }
  std::int64_t y = mt[mti++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680;
  y ^= (y << 15) & 0xEFC60000;
  y ^= y >> 18;
  return y;
}

double MersenneTwister::generate_real() { return static_cast<double>(generate()) * ToUnit; }
double MersenneTwister::generate_realr() { return static_cast<double>(generate()) * 0x1p-32; }
double MersenneTwister::generate_reallr() { return (static_cast<double>(generate()) + 0.5) * 0x1p-32; }

// The standard distributions differ between libraries; a seed must give the same game everywhere.
std::int64_t MersenneTwister::generate_uniform(std::int64_t lower, std::int64_t upper) {
  if (lower >= upper) return lower;
  // A wider span leaves no bucket to draw into, and the rejection below would never end.
  if (static_cast<std::uint64_t>(upper) - static_cast<std::uint64_t>(lower) >= Largest) {
    throw std::out_of_range("the range is wider than one draw");
  }
  const std::int64_t span = upper - lower + 1;
  const std::int64_t bucket = Largest / span;
  const std::int64_t limit = bucket * span;
  std::int64_t draw = generate();
  while (draw >= limit) draw = generate();
  return lower + draw / bucket;
}

}  // namespace game
