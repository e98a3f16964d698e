#pragma once

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace engine {
class Animator;
class Canvas;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game {

struct ChestDefinition;

/// The end of a won level: the stars, the chest and the gold. Its animation calls back into it and only then reveals
/// the continue button. A tap after the first second plays the rest of the animation at double speed.
class WinPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// `keys` are not shown. Without `canClaimReward` the chest is shown as one that found no free slot.
  void PresentWin(model::Shared<model::Level> level, model::Shared<const ChestDefinition> chest, int keys, int baseGold,
                  float goldMultiplier, int gold, bool canClaimReward, engine::Callback<> onAnimationComplete);

  /// Hidden until the animation reaches its end.
  engine::Ref<engine::Object> continueButton;

  // Events of the animation
  void PlaySoundWon();
  void PlayConfetti();
  void PlayDust();
  void PlaySoundDropChest();
  void PlaySoundGoldBonus();
  void ShowGoldBonus();
  void RemoveSortingLayerOverride();
  void ShowContinue();

 private:
  void Awake() override;
  void Update() override;
  void ShowQuestStarsHint();
  void SeatContinueUnderPanel();

  engine::Ref<engine::Image> chestImage;
  engine::Ref<engine::Image> chestImageSmall;
  engine::Ref<engine::Label> chestLabel;
  engine::Ref<engine::Label> ribbonLabel;
  engine::Ref<engine::Label> rewardLabel;
  engine::Ref<engine::Object> starContainer;
  engine::Ref<engine::Image> star1;
  engine::Ref<engine::Image> star2;
  engine::Ref<engine::Image> star3;
  engine::Ref<engine::Object> chestContainer;
  engine::Ref<engine::Object> chestClaimedContainer;
  engine::Ref<engine::Object> NoFreeSlotsContainer;
  engine::Ref<engine::Label> keyLabel;
  engine::Ref<engine::Object> goldContainer;
  /// The sheet under the ribbon, as tall as what it holds.
  engine::Ref<engine::Object> panel;
  engine::Ref<engine::Label> goldLabel;
  engine::Ref<engine::Label> goldMultiplierLabel;
  engine::Ref<engine::Canvas> winShield;
  engine::Ref<engine::ParticleSystem> dustPS;
  engine::Ref<engine::ParticleSystem> confettiPS;

  engine::Ref<engine::Animator> animator;
  engine::Callback<> onAnimationComplete;
  bool touchEnabled = false;
  model::Shared<model::Level> level;
  int finalGold = 0;
};

}  // namespace game
