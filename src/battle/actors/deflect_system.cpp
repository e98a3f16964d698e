#include "battle/actors/deflect_system.h"

#include "engine/anim/particle_system.h"

namespace game {

ENGINE_COMPONENT(DeflectSystem);

void DeflectSystem::Emit(int n, StoneColor color) {
  if (!StoneColorExt::IsSingle(color)) return;
  const auto particles = Host().Get<engine::ParticleSystem>();
  particles->SetTextureRow(StoneColorExt::ToInt(color) - 1);
  particles->Emit(n);
}

}  // namespace game
