/*
 * Converts the screen's pixel areas to world units by mapping their two corners through the given
 * camera; a null camera yields a default box.
 */
#include "ui/screen/safe_area.h"

namespace game {

using namespace engine;

namespace {

Box InWorld(const Ref<Camera>& camera, const Box& pixels) {
  return camera ? Box{camera->ScreenToWorld(pixels.min), camera->ScreenToWorld(pixels.max)} : Box{};
}

}  // namespace

Box CameraExtensionSafeArea::getSafeArea(const Ref<Camera>& camera) { return InWorld(camera, Screen::SafeArea()); }

Box CameraExtensionSafeArea::getFullScreenArea(const Ref<Camera>& camera) { return InWorld(camera, Screen::Area()); }

}  // namespace game
