/*
 * Wraps the popup in a closure: nothing runs until the pose is called, and each call starts the
 * game afresh.
 */
#include "drive/popup_pose.h"

#include "drive/ready_game.h"
#include "driver/driver.h"
#include "flow/game_manager.h"
#include "ui/popups/popup_manager.h"

namespace drive {

Pose PopupPose(std::function<void(game::PopupManager&)> present, float seconds) {
  return [present = std::move(present), seconds] {
    StartGame();
    present(*game::GameManager::PopupManager());
    driver::Wait(seconds);
  };
}

}  // namespace drive
