#pragma once

#include <cmath>

#include "engine/core/math.h"

/// How pages come to rest: by a share of the remaining way in every frame, however long the frame takes.
namespace game::snap {

inline constexpr float PageSnapThreshold = 1;
inline constexpr float LerpSnapFactor = 0.25f;

inline bool HasArrived(float position, float target) { return std::abs(position - target) < PageSnapThreshold; }
inline float Step(float position, float target) { return engine::Lerp(position, target, LerpSnapFactor); }

}  // namespace game::snap
