#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace game {

class ScreenFlash;
class TransitionEffects;

/// The game scene's two cameras, with their full-screen effects and the battle's zoom.
class GameCamera : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  // Each switches both effects off, and gives one of them to play
  engine::Ref<TransitionEffects> UseTransitionEffects();
  engine::Ref<ScreenFlash> UseScreenFlash();

  // Zooming; a size is half the view's height, in world units
  engine::Tween ZoomIn(engine::Vec2 position, float orthoSize, float zoomInTime);
  engine::Tween ZoomOut(float zoomOutTime);

  /// The listener hears of a new screen size within a second, for as long as its owner lives.
  void AddResolutionListener(engine::Callback<> listener) { OnScreenResolutionChanged.Listen(std::move(listener)); }
  void RemoveResolutionListener(const engine::Owner& owner) { OnScreenResolutionChanged.RemoveAllOf(owner); }

  engine::Ref<engine::Camera> mainCamera;
  /// Draws the popups, and does not zoom.
  engine::Ref<engine::Camera> nonBlurCamera;
  /// Covers the game from the start of a resync until the loading screen is there.
  engine::Ref<engine::Object> loadingScreenBackground;

 private:
  void Start() override;
  void Update() override;
  void DisableEffects();
  engine::Tween Resize(float size, float seconds);

  engine::Ref<TransitionEffects> transition;
  engine::Ref<ScreenFlash> screenFlash;
  float defaultOrtroSize = 11;

  engine::Event<> OnScreenResolutionChanged;
  engine::Vec2 screenSize;
  float updateTime = 0;
};

}  // namespace game
