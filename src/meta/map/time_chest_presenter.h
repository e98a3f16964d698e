#pragma once

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

namespace game {

/// One slot of timed chests: empty, locked with the time it takes, unlocking with the time left, or ready. Its
/// animator's integer "State" follows, from 0 for an empty slot.
class TimeChestPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void PresentTimeChest(model::Shared<model::TimeChest> timeChest);
  /// The chest's landing, from its animation.
  void PlaySoundDropChest();

 private:
  void Awake() override;
  void Update() override;
  void Refresh();
  void SetAnimationState(int state);

  engine::Ref<engine::Object> ChestContainer;
  engine::Ref<engine::Object> NoChestContainer;
  engine::Ref<engine::Image> ChestIcon;
  engine::Ref<engine::Object> LockedContainer;
  engine::Ref<engine::Label> LockedTitleLabel;
  engine::Ref<engine::Label> LockedDurationLabel;
  engine::Ref<engine::Object> UnlockingContainer;
  engine::Ref<engine::Label> UnlockingTimeLeftLabel;
  engine::Ref<engine::Label> GemUnlockCost;
  engine::Ref<engine::Object> ReadyToOpenContainer;
  engine::Ref<engine::Label> ReadyToOpenTitleLabel;

  engine::Ref<engine::Animator> chestStateAnimator;
  model::Shared<model::TimeChest> _displayedTimeChest;
  bool _continuousUpdating = false;
  float _cumulatedTime = 0;
  int animationState = -1;
};

}  // namespace game
