/*
 * Reshapes a linear progress into curves that start at 0 and end at 1. The functions keep no state
 * and do not clamp, so a time outside that range follows the bare formula: `InQuad(2)` is 4.
 */
#pragma once

#include <cmath>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace game::Easings {

// Timing curves for `AnimUtil`'s routines; `time` runs from 0 to 1.

inline float Linear(float time) { return time; }
inline float InQuad(float time) { return time * time; }
inline float OutQuad(float time) { return time * (2 - time); }
// The halves meet at time 0.5: 2 * 0.25 is 0.5, and (4 - 1) * 0.5 - 1 is 0.5 too. A changed factor
// in one half would make the curve jump there.
inline float InOutQuad(float time) { return time < 0.5f ? 2 * time * time : (4 - 2 * time) * time - 1; }
inline float InCubic(float time) { return time * time * time; }
inline float OutCubic(float time) { return (time - 1) * (time - 1) * (time - 1) + 1; }
inline float InOutCubic(float time) {
  return time < 0.5f ? 4 * time * time * time : (time - 1) * (2 * time - 2) * (2 * time - 2) + 1;
}
inline float InQuart(float time) { return time * time * time * time; }
// The fourth power loses the sign of `time - 1`, so it is subtracted from 1; the odd powers in
// `OutCubic` and `OutQuint` stay negative and are added.
inline float OutQuart(float time) { return 1 - (time - 1) * (time - 1) * (time - 1) * (time - 1); }
inline float InOutQuart(float time) {
  const float back = time - 1;
  return time < 0.5f ? 8 * time * time * time * time : 1 - 8 * back * back * back * back;
}
inline float InQuint(float time) { return time * time * time * time * time; }
inline float OutQuint(float time) {
  const float back = time - 1;
  return back * back * back * back * back + 1;
}
inline float InOutQuint(float time) {
  const float back = time - 1;
  return time < 0.5f ? 16 * time * time * time * time * time : 16 * back * back * back * back * back + 1;
}
inline float InSine(float time) { return 1 - std::cos(time * engine::Pi / 2); }
inline float OutSine(float time) { return std::sin(time * engine::Pi / 2); }
/// Nothing selects it; it has the tweens' curve.
inline float InOutSine(float time) { return Eased(engine::Ease::InOutSine, time); }
inline float Smoothstep(float time) { return time * time * (3 - 2 * time); }
// Its slope and its change of slope are both zero at either end; `Smoothstep` has just the zero
// slope.
inline float Smootherstep(float time) { return time * time * time * (time * (6 * time - 15) + 10); }

}  // namespace game::Easings
