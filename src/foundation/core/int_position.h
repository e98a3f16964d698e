#pragma once

#include "foundation/core/pair.h"

namespace engine {
class Data;
}

namespace game::container {

/// A cell of the board: `x` counts columns from the left, `y` rows from the bottom. Arithmetic wraps in 32 bits.
struct IntPosition : Pair<int, int> {
  static const IntPosition Null;
  /// Stands for no cell.
  static const IntPosition Invalid;

  constexpr IntPosition() = default;
  constexpr IntPosition(int x, int y) : Pair{x, y} {}
  /// Authored as `[x, y]`.
  static IntPosition FromData(const engine::Data& data);

  constexpr IntPosition operator+(IntPosition other) const { return Wrapped(Wide{x} + other.x, Wide{y} + other.y); }
  constexpr IntPosition operator-(IntPosition other) const { return Wrapped(Wide{x} - other.x, Wide{y} - other.y); }
  constexpr IntPosition Scale(int scale) const { return Wrapped(Wide{x} * scale, Wide{y} * scale); }
  constexpr bool operator==(const IntPosition&) const = default;

  std::string ToString() const;

 private:
  using Wide = std::int64_t;
  static constexpr IntPosition Wrapped(Wide x, Wide y) { return {static_cast<int>(x), static_cast<int>(y)}; }
};

inline constexpr IntPosition IntPosition::Null{0, 0};
inline constexpr IntPosition IntPosition::Invalid{-1, -1};

}  // namespace game::container

namespace game {
using container::IntPosition;
}
