#pragma once

#include "engine/scene/object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ScreenFlash;

namespace FXUtils {

/// A burst of `low` up to but not including `high` snowflakes above `parent`; gone after two seconds.
engine::Ref<engine::ParticleSystem> ShowSnowParticles(engine::AnyObject parent, int low, int high);

/// Shakes the main camera, after ending the shake before it.
void CameraShake(float intensity);

/// Shows the flash, white at first, for as long as `routine` runs and sets its colour.
engine::RoutineHandle DoScreenFlash(const engine::Ref<ScreenFlash>& screenFlash, engine::Routine routine);

}  // namespace FXUtils

}  // namespace game
