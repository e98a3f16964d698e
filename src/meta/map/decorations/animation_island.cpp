/*
 * Plays or stops a whole list of particle systems at once; the index plays no part, and an empty
 * list simply does nothing.
 */
#include "meta/map/decorations/animation_island.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(AnimationIsland);

void AnimationIsland::Bind(Fields& fields) { fields("normalParticles", normalParticles); }

void AnimationIsland::AnimationStart(int /*index*/) {
  for (const auto& particles : normalParticles) particles->Play();
}

void AnimationIsland::AnimationStop(int /*index*/) {
  for (const auto& particles : normalParticles) particles->Stop();
}

}  // namespace game
