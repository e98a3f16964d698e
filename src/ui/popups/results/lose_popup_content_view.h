#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

struct ChestDefinition;

/// The end of a lost level: the stars earned, the chest that was in reach, the gold and a tip. Its animation reveals
/// the leave and retry buttons.
class LosePopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void PresentLoss(const model::Level& level, const ChestDefinition* chest, int gold);

  /// Hidden until the animation reaches its end.
  engine::Ref<engine::Object> continueButton;
  engine::Ref<engine::Object> retryButton;

  // Events of the animation
  void PlaySoundLost();
  void ShowContinue();

 private:
  void SeatButtonsUnderPanel();

  engine::Ref<engine::Image> chestImage;
  engine::Ref<engine::Image> chestOverlayImage;
  engine::Ref<engine::Label> ribbonLabel;
  engine::Ref<engine::Label> rewardLabel;
  engine::Ref<engine::Image> star1;
  engine::Ref<engine::Image> star2;
  engine::Ref<engine::Image> star3;
  engine::Ref<engine::Object> goldContainer;
  engine::Ref<engine::Label> goldLabel;
  /// Shown in place of the chest and the gold when the level gave neither.
  engine::Ref<engine::Object> noRewardContainer;
  engine::Ref<engine::Label> tipLabel;
  /// The sheet under the ribbon, as tall as what it holds.
  engine::Ref<engine::Object> panel;
  /// The tip's plate, which stays under the buttons.
  engine::Ref<engine::Object> tipPanel;
  std::vector<std::string> tipsKeys;
};

}  // namespace game
