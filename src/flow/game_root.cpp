#include "flow/game_root.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace game {

void GameRoot::SetPosition() {
  const auto camera = engine::Camera::Main();
  Host().SetPosition(camera ? camera->ScreenToWorld(engine::Screen::SafeArea().Center()) : engine::Vec2(0));
}

}  // namespace game
