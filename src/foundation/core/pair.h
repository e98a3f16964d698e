#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/format.h"
#include "engine/core/stack_trace.h"

namespace game::container {

template <class T0, class T1>
struct Pair {
  T0 x{};
  T1 y{};

  const T0& Value1() const { return x; }
  const T1& Value2() const { return y; }

  /// The sum of the two hashes, in 32 bits: (x, y) and (y, x) of integers hash alike, to x + y.
  std::int32_t GetHashCode() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::hash<T0>()(x)) +
                                     static_cast<std::uint32_t>(std::hash<T1>()(y)));
  }
  std::string ToString() const {
    return engine::Format("Pair<{0}, {1}>({2}, {3})", engine::ClassName(typeid(T0)), engine::ClassName(typeid(T1)), x,
                          y);
  }
  void BindJson(auto& fields) {
    fields("t0", x);
    fields("t1", y);
  }
  constexpr bool operator==(const Pair&) const = default;
};

}  // namespace game::container
