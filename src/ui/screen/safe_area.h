#pragma once

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace game {

/// Areas of the screen in world units; empty without a camera.
namespace CameraExtensionSafeArea {
engine::Box getSafeArea(const engine::Ref<engine::Camera>& camera);
engine::Box getFullScreenArea(const engine::Ref<engine::Camera>& camera);
}  // namespace CameraExtensionSafeArea

namespace ScreenExt {
/// In pixels.
inline engine::Box getSafeArea() { return engine::Screen::SafeArea(); }
}  // namespace ScreenExt

}  // namespace game
