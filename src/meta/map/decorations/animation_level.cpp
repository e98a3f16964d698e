/*
 * Plays and stops one of two particle sets, chosen by whether the level is won at the moment of
 * the call.
 */
#include "meta/map/decorations/animation_level.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "model/level.h"
#include "model/player_manager.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(AnimationLevel);

void AnimationLevel::Bind(Fields& fields) {
  fields("normalParticles", normalParticles);
  fields("defeatedParticles", defeatedParticles);
}

const std::vector<Ref<ParticleSystem>>& AnimationLevel::Shown() const {
  // Reads the level unchecked, so both callers return first when there is none.
  return level->Won ? defeatedParticles : normalParticles;
}

void AnimationLevel::AnimationStart(int index) {
  // A level once found is kept; while GetLevel finds none, each start tries again.
  if (!level) {
    if (const auto info = GameManager::GetLevel(index))
      level = GameManager::PlayerManager()->GetLevelOrNew(*info, true);
  }
  if (!level) return;
  for (const auto& particles : Shown()) particles->Play();
}

void AnimationLevel::AnimationStop(int /*index*/) {
  if (!level) return;
  for (const auto& particles : Shown()) particles->Stop();
}

}  // namespace game
