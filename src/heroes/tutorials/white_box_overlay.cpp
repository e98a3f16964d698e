#include "heroes/tutorials/white_box_overlay.h"

namespace game {

// SEAM
ENGINE_COMPONENT(WhiteBoxOverlay);

}  // namespace game
