/*
 * Works out scalar motion, wrapped angles, vectors, boxes, plane maps and colour text. The
 * functions keep no state between calls; `SmoothDamp` instead updates the caller's velocity, so
 * the same variable must be passed on each step. Angle differences build on `Repeat`, and bounds
 * and inverses on the map's own `Point` and `Vector`.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Color::White()},        {"black", Color::Black()},      {"clear", Color::Clear()},
    {"grey", Color::Hex(0x808080)},   {"red", Color::Hex(0xff0000)},  {"green", Color::Hex(0x00ff00)},
    {"yellow", Color::Hex(0xffff00)}, {"blue", Color::Hex(0x0000ff)}, {"orange", Color::Hex(0xff8000)},
    {"purple", Color::Hex(0xa020f0)},
};

// Clamped first, so out-of-range channels still fit two hex digits; 0.5 gives 127.5, which rounds
// to the even 128.
int ToByte(float channel) { return RoundToInt(Clamp01(channel) * 255); }

}  // namespace

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land just outside the range: a tiny negative value plus 360 becomes 360 itself,
  // which must read as 0. An ordinary -30 wraps to 330.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  // The spring is solved in closed form, with the offset shrinking by `decay`, so a long step
  // stays stable.
  const float decay = std::exp(-stiffness * deltaTime);
  const float offset = from - to;
  const float push = (velocity + stiffness * offset) * deltaTime;
  const float nextOffset = (offset + push) * decay;
  // A sign change means the step passed the target, so the motion stops there instead of swinging
  // back.
  if (nextOffset * offset < 0) {
    velocity = 0;
    return to;
  }
  velocity = (velocity - stiffness * push) * decay;
  return to + nextOffset;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the wrapped turn is 340, which becomes -20; exactly 180 stays positive.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec2();
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero check guards the division when `maxStep` is negative.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float NearestToOrigin(const std::array<Vec2, 4>& corners) {
  float nearest = Length(corners.front());
  bool left = false;
  bool right = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners.at(i);
    const Vec2 edge = corners.at((i + 1) % corners.size()) - a;
    const float length = LengthSquared(edge);
    // The fraction of the edge at which it comes nearest to the origin; a zero-length edge counts
    // as its first corner.
    const float along = length > 0 ? std::clamp(-(a.x * edge.x + a.y * edge.y) / length, 0.f, 1.f) : 0.f;
    nearest = std::min(nearest, Length(a + edge * along));
    (edge.x * a.y - edge.y * a.x < 0 ? left : right) = true;
  }
  // The origin on one side of every edge lies inside.
  return left && right ? nearest : 0;
}

Box Box::Including(Vec2 p) const {
  return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
}

Box Box::Intersection(const Box& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Box Affine::Bounds(const Box& box) const {
  const Vec2 first = Point(box.min);
  return Box{first, first}
      .Including(Point(box.max))
      .Including(Point({box.min.x, box.max.y}))
      .Including(Point({box.max.x, box.min.y}));
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // Also turns away subnormal, infinite and NaN determinants, which would spoil the divisions
  // below.
  if (!std::isnormal(determinant)) return {Vec2(), Vec2(), Vec2()};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2()};
  // Needs the inverted axes already set, because `Vector` reads them.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, color] : NamedColors) {
    if (name == text) return color;
  }
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  unsigned bits = 0;
  // Parsing must reach the end of the text, so one bad digit rejects it all. `ff000080` gives red
  // with alpha 128/255.
  if (std::from_chars(text.data(), text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return text.size() == 6 ? Hex(bits) : Hex(bits >> 8).WithAlpha((bits & 0xff) / 255.f);
}

std::string Color::HexRgb() const { return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b)); }

std::string Color::HexRgba() const { return fmt::format("{}{:02X}", HexRgb(), ToByte(a)); }

}  // namespace engine
