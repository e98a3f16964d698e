#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Shows a key before turning rays, on a dimmed screen.
class KeyAnimation : public engine::Component {
 public:
  /// Kills everything that `StartAnimationWithMovement` started.
  static constexpr char MovementId[] = "keyAnimationCallback";

  void Bind(engine::Fields& fields) override;

  void ResetAnimation() const;
  void StartAnimation(engine::Callback<> onComplete);
  /// The key then flies to `pos`, a point of the world.
  void StartAnimationWithMovement(engine::Vec2 pos, engine::Callback<> onComplete);

 private:
  void Awake() override { ResetAnimation(); }
  engine::Tween TurnRays() const;
  /// `exit` follows when the key has been shown.
  engine::Tween Reveal(const engine::Tween& exit, engine::Callback<> onComplete);

  engine::Ref<engine::SpriteRenderer> background;
  engine::Ref<engine::SpriteRenderer> keyBackground;
  engine::Ref<engine::SpriteRenderer> key;
};

}  // namespace game
