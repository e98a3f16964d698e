/*
 * Animates the camera for the battle's zoom, hands out the full-screen effects and watches for a
 * new screen size. ZoomIn and ZoomOut return tweens that move this object and resize mainCamera
 * together. Update compares sizes about once a second and raises the event that resolution
 * listeners wait for.
 */
#include "flow/game_camera.h"

#include "effects/screen/screen_flash.h"
#include "effects/screen/transition_effects.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

namespace {
constexpr float SizeCheckSeconds = 1;
}

ENGINE_COMPONENT(GameCamera);

void GameCamera::Bind(Fields& fields) {
  fields("mainCamera", mainCamera);
  fields("nonBlurCamera", nonBlurCamera);
  fields("loadingScreenBackground", loadingScreenBackground);
  fields("transition", transition);
  fields("screenFlash", screenFlash);
  fields("defaultOrtroSize", defaultOrtroSize);
}

// The starting size is stored so that the first check does not report a change.
void GameCamera::Start() { screenSize = Screen::Size(); }

void GameCamera::Update() {
  updateTime += Time::Delta();
  if (updateTime < SizeCheckSeconds) return;
  updateTime = 0;
  // The new size is stored while the old one is compared, so a change is raised once and not again
  // at the next check.
  if (std::exchange(screenSize, Screen::Size()) != Screen::Size()) OnScreenResolutionChanged.Raise();
}

void GameCamera::DisableEffects() {
  transition->SetEnabled(false);
  screenFlash->SetEnabled(false);
}

Ref<TransitionEffects> GameCamera::UseTransitionEffects() {
  DisableEffects();
  return transition;
}

Ref<ScreenFlash> GameCamera::UseScreenFlash() {
  DisableEffects();
  return screenFlash;
}

Tween GameCamera::ZoomIn(Vec2 position, float orthoSize, float zoomInTime) {
  return tween::Sequence(this).Append(tween::Move(this, position, zoomInTime)).Join(Resize(orthoSize, zoomInTime));
}

Tween GameCamera::ZoomOut(float zoomOutTime) {
  // Returns to the origin and the default size, wherever ZoomIn had taken the camera.
  return tween::Sequence(this)
      .Append(tween::Move(this, Vec2(0), zoomOutTime).SetEase(Ease::OutSine))
      .Join(Resize(defaultOrtroSize, zoomOutTime));
}

Tween GameCamera::Resize(float size, float seconds) {
  return tween::To<float>(
      this, [this] { return mainCamera->Size(); }, [this](float value) { mainCamera->SetSize(value); }, size, seconds);
}

}  // namespace game
