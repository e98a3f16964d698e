#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace game {

/// Measures the screen when it wakes. On a thin one it lets the width have a say in the scale of the main canvases.
class ScreenFit : public engine::Component {
 public:
  /// Width over height.
  static float AspectRatio() { return aspectRatio; }
  /// Clearly thinner than 9:16.
  static bool ThinDevice() { return aspectRatio < DesignAspect - Tolerance; }

  // 0 matches the width alone, 1 the height
  static void SetMatchFactor(std::string_view tag, float factor);
  static void SetMatchFactorOf(engine::AnyObject canvas, float factor);

 private:
  static constexpr float DesignAspect = 9.f / 16;
  static constexpr float Tolerance = 0.025f;

  void Awake() override;

  static inline float aspectRatio = DesignAspect;
};

}  // namespace game
