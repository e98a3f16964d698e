/*
 * Reads the safe area at each call, so a changed screen needs another.
 */
#include "flow/game_root.h"

#include "engine/render/camera.h"
#include "ui/screen/safe_area.h"

namespace game {

void GameRoot::SetPosition() {
  Host().SetPosition(CameraExtensionSafeArea::getSafeArea(engine::Camera::Main()).Center());
}

}  // namespace game
