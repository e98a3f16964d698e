#pragma once

#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

/// The cards collected towards the next level. When full it is ready for an upgrade, and its arrow bounces.
class ProgressBar : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// The fill amount.
  float Progress() const { return progressBar->FillAmount(); }
  void SetProgress(float progress, bool animated = false);

  // The upgrade
  bool IsReadyForUpgrade() const { return upgrade; }
  void SetReadyForUpgrade(bool ready);
  bool AnimationPlaying() const { return animSeq.IsAlive(); }
  void PlayUpgradeAvailableAnimation();
  void StopAnimation() { animSeq.Kill(); }

  engine::Ref<engine::Image> backgroundProgressBar;
  engine::Ref<engine::Image> progressBar;
  // Optional
  engine::Ref<engine::Label> percentageLabel;
  engine::Ref<engine::Label> percentageLabel2;
  engine::Ref<engine::Image> upgradeArrow;

 private:
  struct Pose {
    engine::Vec2 position;
    engine::Vec2 scale;
  };

  void Fill(float progress, bool animated);

  engine::Sprite spriteEmpty;
  engine::Sprite spriteUpgrade;
  bool upgrade = false;
  engine::Tween fillTween;
  engine::Tween animSeq;
  /// Noted at the first bounce, since a bar can be filled before it wakes.
  std::optional<Pose> initialArrowPose;
};

}  // namespace game
