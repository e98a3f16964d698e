#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Makes a panel appear with a hop and a smaller one after it.
class TweenUIJumpIn : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void Animate();

 private:
  engine::Tween Hop(engine::Vec2 end, float height, float seconds) const;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Vec2 initialScale{0.6f};
  float initialAlpha = 0;
  float jumpHeight = 85;
  float secondJumpHeight = 10;
  float jumpTime = 0.4f;
  float secondJumpTime = 0.2f;
  float fadeDelay = 0.14f;
  float fadeTime = 0.18f;
  float scaleTime = 0.2f;
  /// Linear when there is none.
  engine::Curve jumpCurve;

  engine::Tween running;
};

}  // namespace game
