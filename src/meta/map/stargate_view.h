#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game {

/// The gate that closes the next island. It counts the quest stars that open it, and plays its own opening when the
/// island unlocks. There is one, which the map moves on to the next island after each unlock.
class StargateView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Animated, a shown gate fades in and a hidden one plays its opening. Input follows at once. Empty when not
  /// animated.
  engine::Tween Show(bool visible, bool animated);
  bool Visible() const { return visible; }
  /// The counter hides once the stars suffice.
  void Present(int currentStars, int requiredStars);
  /// About three seconds; every part is back in its resting pose at the end, for the next island.
  engine::Tween UnlockStargateAnimation();

  /// The gate's tap target; the map listens to it.
  engine::Ref<engine::Button> button;

 private:
  void Awake() override;
  void ResetParts() const;

  engine::Ref<engine::Image> background;
  engine::Ref<engine::Object> buttonImage;
  engine::Ref<engine::Label> label;
  engine::Ref<engine::ParticleSystem> sparklePS;
  engine::Ref<engine::CanvasGroup> starCounterCG;
  engine::Ref<engine::Image> starUnlock;
  engine::Ref<engine::CanvasGroup> stargate;
  engine::Ref<engine::Image> stargateImage;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Tween fadeTween;
  bool visible = false;
};

}  // namespace game
