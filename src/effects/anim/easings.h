#pragma once

#include "engine/tween/ease.h"

namespace game::Easings {

// Timing curves for `AnimUtil`'s routines; `time` runs from 0 to 1.

inline float Linear(float time) { return time; }
inline float InQuad(float time) { return Eased(engine::Ease::InQuad, time); }
inline float OutQuad(float time) { return Eased(engine::Ease::OutQuad, time); }
inline float InOutQuad(float time) { return Eased(engine::Ease::InOutQuad, time); }
inline float InCubic(float time) { return Eased(engine::Ease::InCubic, time); }
inline float OutCubic(float time) { return Eased(engine::Ease::OutCubic, time); }
inline float InOutCubic(float time) { return Eased(engine::Ease::InOutCubic, time); }
inline float InQuart(float time) { return Eased(engine::Ease::InQuart, time); }
inline float OutQuart(float time) { return Eased(engine::Ease::OutQuart, time); }
inline float InOutQuart(float time) { return Eased(engine::Ease::InOutQuart, time); }
inline float InQuint(float time) { return Eased(engine::Ease::InQuint, time); }
inline float OutQuint(float time) { return Eased(engine::Ease::OutQuint, time); }
inline float InOutQuint(float time) { return Eased(engine::Ease::InOutQuint, time); }
inline float InSine(float time) { return Eased(engine::Ease::InSine, time); }
inline float OutSine(float time) { return Eased(engine::Ease::OutSine, time); }
inline float InOutSine(float time) { return Eased(engine::Ease::InOutSine, time); }
inline float Smoothstep(float time) { return time * time * (3 - 2 * time); }
inline float Smootherstep(float time) { return time * time * time * (time * (6 * time - 15) + 10); }

}  // namespace game::Easings
