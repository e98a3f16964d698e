#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace game {

/// A popup's content that plays a show before it can close: a tap during the show plays the rest ten times faster;
/// the first tap after it closes the popup. The show sets `touchEnabled` once taps count, and `skipAnimation` once it
/// has finished.
class TapThroughContentView : public engine::Component {
 public:
  /// Plays the rest of the show ten times faster.
  void SkipAnimation();

  bool TouchEnabled() const { return touchEnabled; }
  bool AnimationFinished() const { return skipAnimation; }

 protected:
  bool touchEnabled = false;
  bool skipAnimation = false;
  /// Run by the tap that closes the popup.
  engine::Callback<> dismissAction;

 private:
  void OnGui() override;
  void OnDestroy() override;

  bool fastForwarded = false;
};

}  // namespace game
