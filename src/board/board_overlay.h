#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace game {

/// Dims the board. It covers resting stones, but not those that fly or that a tutorial lifts.
class BoardOverlay : public engine::Component {
 public:
  /// The scene's overlay, which is made if there is none.
  static BoardOverlay& InScene();

  void Bind(engine::Fields& fields) override;

  void Dim(bool gradient = false);
  void Brighten();

 private:
  void Awake() override;
  void SetGradient(bool gradient);

  static inline engine::Ref<BoardOverlay> instance;

  engine::Ref<engine::SpriteRenderer> plainOverlay;
  engine::Ref<engine::SpriteRenderer> gradientOverlay;
  engine::Ref<engine::SpriteRenderer> current;
  engine::Tween fadingTween;
  float fadeMax = 0;
};

}  // namespace game
