#pragma once

#include "drive/gallery.h"

namespace game {
class PopupManager;
}

namespace drive {

/// Starts the game, has `present` open a popup over the menu, and lets `seconds` pass.
Pose PopupPose(std::function<void(game::PopupManager&)> present, float seconds = 2);

}  // namespace drive
