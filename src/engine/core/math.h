#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

inline constexpr float Pi = std::numbers::pi_v<float>;

// Numbers
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }
inline int CeilToInt(double value) { return static_cast<int>(std::ceil(value)); }
inline int FloorToInt(double value) { return static_cast<int>(std::floor(value)); }
/// Wraps `value` into [0, length).
float Repeat(float value, float length);
float MoveTowards(float from, float to, float maxStep);
/// One step of a critically damped spring that arrives in about `smoothTime`.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

// Angles, in degrees counter-clockwise
constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// Vectors
inline float LengthSquared(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float Length(Vec2 v) { return std::sqrt(LengthSquared(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline bool NearlyEqual(Vec2 a, Vec2 b) { return LengthSquared(b - a) < 1e-10f; }
/// Zero stays zero.
Vec2 Normalized(Vec2 v);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
/// How near a four-sided shape, its corners in turn, comes to the origin: none when it holds the origin.
float NearestToOrigin(const std::array<Vec2, 4>& corners);

/// An upright rectangle, y up.
struct Box {
  Vec2 min;
  Vec2 max;

  static Box Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  Box Including(Vec2 p) const;
  Box Intersection(const Box& other) const;
  bool operator==(const Box&) const = default;
};

/// A map of the plane: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale);
  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  /// The upright rectangle around the image of `box`.
  Box Bounds(const Box& box) const;
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// A collapsed map has no inverse, and gives one that sends everything to the origin.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color Hex(unsigned rgb) { return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// "RRGGBB" or "RRGGBBAA", with or without "#", or a plain name such as "red".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// "RRGGBB".
  std::string HexRgb() const;
  /// "RRGGBBAA".
  std::string HexRgba() const;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
