#pragma once

#include "effects/rewards/animation_component.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A bird that lands on a won level's tower, flaps twice and flies off, again and again; the flocks of the map land
/// one after another.
class AnimationBirdFlock : public AnimationComponent {
 public:
  void Bind(engine::Fields& fields) override;

  /// The index is the level's id; nothing happens before the level is won.
  void AnimationStart(int index) override;
  void AnimationStop(int index) override;

 private:
  void Awake() override;
  void OnDisable() override;

  engine::Ref<engine::Object> bird;
  /// Seconds between flaps.
  float flapOffset = 0.3f;
  float xDistance = 2;
  float yDistance = 3;

  engine::Ref<engine::SpriteRenderer> birdRenderer;
  engine::Ref<engine::Animator> birdAnimator;
  model::Shared<model::Level> level;
  engine::Tween animationTween;

  /// Shared by all flocks, so that they land at staggered times.
  static inline float landingDelay = 0;
};

}  // namespace game
