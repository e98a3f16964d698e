#pragma once

#include <vector>

#include "effects/rewards/animation_component.h"
#include "model/fwd.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Particles of a tower: one set while its level is to be won, another once it is won.
class AnimationLevel : public AnimationComponent {
 public:
  void Bind(engine::Fields& fields) override;

  /// The index is the level's id. The first start makes the level's record, and saves it.
  void AnimationStart(int index) override;
  void AnimationStop(int index) override;

 private:
  const std::vector<engine::Ref<engine::ParticleSystem>>& Shown() const;

  std::vector<engine::Ref<engine::ParticleSystem>> normalParticles;
  std::vector<engine::Ref<engine::ParticleSystem>> defeatedParticles;
  model::Shared<model::Level> level;
};

}  // namespace game
