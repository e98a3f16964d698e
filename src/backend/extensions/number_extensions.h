#pragma once

#include <cmath>
#include <string>

#include "backend/utility/z_random.h"
#include "engine/core/math.h"

namespace zarvo::common::extensions {

// Rounding; halves go to the even neighbour
using engine::CeilToInt;
using engine::FloorToInt;
using engine::RoundToInt;
inline float Round(float value) { return std::nearbyint(value); }
inline float Ceil(float value) { return std::ceil(value); }
inline float Floor(float value) { return std::floor(value); }
inline float Pow(float value, float power) { return std::pow(value, power); }
inline float Pow(int value, float power) { return std::pow(static_cast<float>(value), power); }
/// To the nearest multiple of `factor`.
inline float MRound(float value, float factor) { return Round(value / factor) * factor; }
inline int MRoundToInt(float value, float factor) { return RoundToInt(MRound(value, factor)); }

/// Unlike the standard one, it allows `min` to exceed `max`, and `max` then wins.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  if (value < min) value = min;
  return value > max ? max : value;
}

/// Both ends are excluded.
template <class T>
constexpr bool IsBetween(T value, T low, T high) {
  return low < value && value < high;
}

// Dice
/// `probability` is a share of 1.
inline bool Chance(float probability) { return probability >= utility::ZRandom::Range(0.f, 1.f); }
inline float Roll(float max) { return utility::ZRandom::Range(0.f, max); }
inline int Roll(int max) { return utility::ZRandom::Range(0, max); }
inline float Variance(float base, float fraction) {
  return base + utility::ZRandom::Range(-base * fraction, base * fraction);
}

/// "1st", "12th"; only the digits for 0 and below.
inline std::string ToOrdinal(int number) {
  constexpr const char* Suffixes[] = {"th", "st", "nd", "rd"};
  if (number <= 0) return std::to_string(number);
  const bool isRegular = number % 100 / 10 == 1 || number % 10 > 3;
  return std::to_string(number) + Suffixes[isRegular ? 0 : number % 10];
}

}  // namespace zarvo::common::extensions
