/*
 * Converts between world and screen for a view, and keeps the enabled cameras sorted by depth so
 * that the main one is simply the first.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
  [[clang::no_destroy]] static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

ENGINE_COMPONENT(Camera);

Box CameraView::WorldBox() const { return Box::Around(center, Vec2(Screen::Aspect(), 1) * (2 * size)); }

Affine CameraView::WorldToScreenMatrix() const {
  // At size 11, a screen 1100 pixels high gives 50 pixels per unit, and the view's centre lands in
  // the middle of the screen.
  const float pixelsPerUnit = Screen::Size().y / (2 * size);
  return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, Screen::Size() / 2.f - center * pixelsPerUnit};
}

Vec2 CameraView::ScreenToWorld(Vec2 screenPoint) const {
  return center + (screenPoint - Screen::Size() / 2.f) * (2 * size / Screen::Size().y);
}

Ref<Camera> Camera::Main() { return All().empty() ? nullptr : All().front(); }

CameraView Camera::MainView() { return All().empty() ? CameraView() : All().front()->View(); }

std::span<Camera* const> Camera::All() { return EnabledCameras(); }

Camera::Mask Camera::Mask::FromData(const Data& layers) {
  // Starts from no layers rather than the default of all, so an empty list sees nothing.
  Mask mask{0};
  for (const Data& layer : layers.Items()) mask.bits |= MaskOf(Read<Layer>(layer));
  return mask;
}

void Camera::Bind(Fields& fields) {
  fields("size", size);
  fields("layers", cullingMask);
  fields("depth", depth);
  fields("background", background);
  fields("postMaterial", postMaterial);
}

void Camera::OnEnable() {
  auto& cameras = EnabledCameras();
  // Goes after cameras of equal depth, so the one enabled first stays ahead. The place is chosen
  // only here, so `depth` must be set before enabling.
  cameras.insert(std::ranges::upper_bound(cameras, depth, {}, &Camera::Depth), this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

}  // namespace engine
