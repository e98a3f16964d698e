#pragma once

#include "engine/scene/component.h"
#include "foundation/config/spin_wheel_reward.h"
#include "model/fwd.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BoosterPresenter;
class HeroPresenter;
class ItemPresenter;

/// One prize of the spin wheel: a field of the wheel, or the card of a won prize. Each view is optional, so that a
/// template shows only what it has room for.
class SpinWheelRewardPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void PresentSpinWheelReward(const model::Reward& reward) const;

 private:
  /// Empty for a kind without one.
  static const char* GetIcon(settings::SpinWheelReward::RewardType type);

  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Label> rewardAmount;
  engine::Ref<engine::Image> rewardImage;
  engine::Ref<HeroPresenter> heroPresenter;
  engine::Ref<ItemPresenter> itemPresenter;
  engine::Ref<BoosterPresenter> boosterPresenter;
};

}  // namespace game
