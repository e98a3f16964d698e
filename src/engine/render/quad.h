#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A colour in 8-bit channels.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static Color32 From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
  static std::uint8_t Byte(float share) { return static_cast<std::uint8_t>(std::lrint(Clamp01(share) * 255)); }
  Color ToColor() const { return Color::Bytes(r, g, b, a); }
  bool operator==(const Color32&) const = default;
};

struct Vertex {
  Vec2 position;
  /// From the texture's bottom left (0, 0) to its top right (1, 1).
  Vec2 uv;
  Color color;
};

/// Bottom left, top left, top right, bottom right. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

inline Quad MakeQuad(const Box& place, const Box& uv, Color color = {}) {
  return {{{place.min, uv.min, color},
           {{place.min.x, place.max.y}, {uv.min.x, uv.max.y}, color},
           {place.max, uv.max, color},
           {{place.max.x, place.min.y}, {uv.max.x, uv.min.y}, color}}};
}

/// The point of `box` at `share` of its size from its lower left corner.
inline Vec2 PointIn(const Box& box, Vec2 share) { return box.min + box.Size() * share; }

}  // namespace engine
