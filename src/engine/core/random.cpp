/*
 * Steps a 64-bit state and mixes it into 32-bit numbers, from which ranges and points are drawn.
 * The two shared sources are seeded from the random device on first use, and `FixSeeds` replaces
 * both.
 */
#include "engine/core/random.h"

#include <optional>
#include <random>

namespace engine {
namespace {

std::optional<RandomSource> fixedSeeds;

}  // namespace

std::uint32_t RandomSource::Next() {
  // SplitMix64.
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // Scales the 32-bit number to the span: 0x80000000, halfway, with a span of 10 gives 5. The
  // 64-bit arithmetic keeps even the widest int range from overflowing.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomSource::Range(float min, float max) {
  constexpr std::uint32_t Steps = (1 << 24) - 1;
  return LerpUnclamped(min, max, static_cast<float>(Next() & Steps) / Steps);
}

Vec2 RandomSource::InsideUnitCircle() {
  const Vec2 direction = Direction(Range(0.f, 360.f));
  // The square root spreads points evenly over the area; without it they would crowd the centre.
  return direction * std::sqrt(Value());
}

RandomSource& Random() {
  static RandomSource source(std::random_device{}());
  return source;
}

RandomSource& CosmeticRandom() {
  static RandomSource source(std::random_device{}());
  return source;
}

std::uint32_t FreshSeed() { return fixedSeeds ? fixedSeeds->Next() : std::random_device{}(); }

void FixSeeds(std::uint64_t seed) {
  // Must come first, since `FreshSeed` draws both new seeds from it.
  fixedSeeds.emplace(seed);
  Random() = RandomSource(FreshSeed());
  CosmeticRandom() = RandomSource(FreshSeed());
}

}  // namespace engine
