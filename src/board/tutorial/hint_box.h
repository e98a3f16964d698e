#pragma once

#include "heroes/tutorials/white_box_overlay.h"

namespace game {

/// A hint box of the caller's own, which no tap sends away.
WhiteBoxOverlay& NewLastingHintBox();
/// Sends it away, if it is still there.
void DismissHintBox(const engine::Ref<WhiteBoxOverlay>& box);

}  // namespace game
