#pragma once

#include "effects/rewards/animation_component.h"
#include "engine/tween/tween.h"

namespace game {

/// A part that turns, such as a windmill's sails: it speeds up as it starts and slows down to rest.
class AnimationRotation : public AnimationComponent {
 public:
  void Bind(engine::Fields& fields) override;

  void AnimationStart(int index) override;
  void AnimationStop(int index) override;

 private:
  engine::Ref<engine::Object> rotator;
  /// Seconds to a turn.
  float duration = 4;
  engine::Tween rotation;
};

}  // namespace game
