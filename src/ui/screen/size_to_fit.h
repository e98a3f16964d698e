#pragma once

#include "engine/render/camera.h"

namespace game {

/// Scales the sprite on its object to cover the main camera's view.
class SizeToFit : public engine::Component {
 public:
  /// In world units.
  static engine::Vec2 GetCameraSize(const engine::CameraView& camera) { return camera.WorldBox().Size(); }

  void Bind(engine::Fields& fields) override;

 private:
  void Awake() override;

  /// It lies turned by a quarter, so its width covers the view's height.
  bool IsRotated = false;
  bool KeepAspectRatio = false;
};

}  // namespace game
