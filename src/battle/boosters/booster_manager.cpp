#include "battle/boosters/booster_manager.h"

namespace game {

// SEAM
ENGINE_COMPONENT(BoosterManager);

}  // namespace game
