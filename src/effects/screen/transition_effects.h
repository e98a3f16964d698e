#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace game {

/// Washes the picture of the camera on its object to white and back, while a level is built or torn down.
class TransitionEffects : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Ends when the picture is white; the way back runs on by itself.
  engine::Routine PlayTransition();

 private:
  enum class Stage { Rest, FadeIn, Hold, FadeOut };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  /// How much of the stage has passed; at its end, `next` begins.
  float Advance(float duration, Stage next);

  engine::Material screenFlash = engine::Material().Copy();
  /// Added to the picture.
  engine::Color startColor = engine::Color::Black();
  engine::Color endColor = engine::Color::White();
  float animDuration = 0.25f;
  float pauseDuration = 0.1f;

  Stage stage = Stage::Rest;
  float elapsed = 0;
};

}  // namespace game
