#include "foundation/core/mersenne_twister.h"

#include <random>
#include <stdexcept>

namespace game {
namespace {

constexpr std::uint32_t DefaultSeed = 1337;
constexpr std::int64_t Largest = std::mt19937::max();

std::mt19937 source(DefaultSeed);

}  // namespace

void MersenneTwister::seed(std::int64_t seed) { source.seed(static_cast<std::uint32_t>(seed)); }

std::int64_t MersenneTwister::generate() { return static_cast<std::int64_t>(source()); }
double MersenneTwister::generate_real() { return static_cast<double>(generate()) * (1.0 / Largest); }
double MersenneTwister::generate_realr() { return static_cast<double>(generate()) * 0x1p-32; }
double MersenneTwister::generate_reallr() { return (static_cast<double>(generate()) + 0.5) * 0x1p-32; }

// The standard distributions differ between libraries; a seed must give the same game everywhere.
std::int64_t MersenneTwister::generate_uniform(std::int64_t lower, std::int64_t upper) {
  if (lower >= upper) return lower;
  if (static_cast<std::uint64_t>(upper) - static_cast<std::uint64_t>(lower) >= Largest) {
    throw std::out_of_range("the range is wider than one draw");
  }
  const std::int64_t span = upper - lower + 1;
  const std::int64_t bucket = Largest / span;
  std::int64_t draw = generate();
  while (draw >= bucket * span) draw = generate();
  return lower + draw / bucket;
}

}  // namespace game
