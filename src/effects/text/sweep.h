#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace game {

/// A window that passes through a text: it starts wholly before the first character and ends wholly behind the last.
class Sweep {
 public:
  /// `length` is that of the text and twice the `range`, which is half the window.
  Sweep(float t, float length, float range, int charIndex)
      : passed(t * length - (static_cast<float>(charIndex) + range)), range(range) {}

  bool IsAhead() const { return passed <= -range; }
  bool IsInside() const { return std::abs(passed) < range; }
  /// 0 at the window's centre, and 1 from its edges on.
  float Distance() const { return IsInside() ? std::abs(passed) / range : 1; }
  /// 0 until the window reaches the character, and 1 once it has left.
  float Progress() const { return IsInside() ? (passed + range) / (2 * range) : IsAhead() ? 0 : 1; }

 private:
  float passed;
  float range;
};

}  // namespace game
