/*
 * Emits particles in the material of a given colour. `Awake` finds the particle system on the
 * host, so it must have run before `Emit`.
 */
#include "battle/actors/deflect_system.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"

namespace game {

ENGINE_COMPONENT(DeflectSystem);

void DeflectSystem::Bind(engine::Fields& fields) {
  fields("material01", material01);
  fields("material02", material02);
  fields("material03", material03);
  fields("material04", material04);
  fields("material05", material05);
  fields("material06", material06);
}

void DeflectSystem::Awake() { psystem = Host().Get<engine::ParticleSystem>(); }

void DeflectSystem::Emit(int n, StoneColor color) {
  const engine::Material* const materials[] = {&material01, &material02, &material03,
                                               &material04, &material05, &material06};
  const bool single = StoneColorExt::IsSingle(color);
  // Single colours count from 1 and the array from 0. The material is set on each call, or the
  // previous colour would stay.
  psystem->SetMaterial(single ? *materials[StoneColorExt::ToInt(color) - 1] : engine::Material());
  psystem->Emit(n);
}

}  // namespace game
