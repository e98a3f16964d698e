#pragma once

#include <vector>

#include "effects/rewards/animation_component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Particles of an island, which play while the island is in view and the map is still.
class AnimationIsland : public AnimationComponent {
 public:
  void Bind(engine::Fields& fields) override;

  void AnimationStart(int index) override;
  void AnimationStop(int index) override;

 private:
  std::vector<engine::Ref<engine::ParticleSystem>> normalParticles;
};

}  // namespace game
