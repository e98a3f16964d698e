#include "battle/boosters/booster_manager.h"

namespace game {

ENGINE_COMPONENT(BoosterManager);  // SEAM

}  // namespace game
