#pragma once

#include <optional>
#include <string_view>

namespace engine {
class Data;
}

namespace game::container {

/// Two ends, in no enforced order. Whoever reads it decides whether `to` is included.
template <class T>
struct Range {
  T from{};
  T to{};

  void BindJson(auto& fields) {
    fields("_from", from);
    fields("_to", to);
  }
  constexpr bool operator==(const Range&) const = default;
};

struct IntRange : Range<int> {
  constexpr IntRange() = default;
  constexpr IntRange(int from, int to) : Range{from, to} {}
  /// Reads the first line of the form "10 - 20". Throws `std::out_of_range` for a number beyond 32 bits.
  static std::optional<IntRange> FromString(std::string_view text);
  /// Authored as `[from, to]`, or as one number for both.
  static IntRange FromData(const engine::Data& data);

  /// Each end is truncated toward zero.
  IntRange ScaledCopy(float scale) const;
  constexpr bool operator==(const IntRange&) const = default;
};

}  // namespace game::container

namespace game {
using container::IntRange;
}
