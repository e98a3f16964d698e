/*
 * Awake first makes sure the manager exists, since the scene set-up goes through it.
 */
#include "flow/startup/early_init.h"

#include "flow/game_manager.h"
#include "foundation/core/log.h"

namespace game {

ENGINE_COMPONENT(EarlyInit);

void EarlyInit::Awake() {
  GameManager::EnsureExists();
  Log::d("Early Init");
  GameManager::InitInScene();
}

}  // namespace game
