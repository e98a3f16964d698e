#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/daily_login.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game {

/// One gift of the daily-login popup: a closed box, or what it held. The tapped box opens; the others let the player
/// peek at what they would have held.
class DailyRewardViewer : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  model::Shared<model::DailyLogin::Reward> Reward() const { return reward; }
  void SetReward(model::Shared<model::DailyLogin::Reward> value) { reward = std::move(value); }
  bool Collected() const { return collected; }

  /// At rest, boxed or open.
  void Present(model::Shared<model::DailyLogin::Reward> gift, bool isCollected);
  /// The popup waits for the returned sequence. The box bursts with `breakBoxPS`.
  engine::Tween Collect(model::Shared<model::DailyLogin::Reward> gift,
                        const engine::Ref<engine::ParticleSystem>& breakBoxPS);
  /// Shows what an unclaimed box held, and that a tooth may have been in it.
  void Peek();
  /// The gift's picture at its size; a boxed booster reads as a pack of them.
  void AssignRewardImage(const model::DailyLogin::Reward& gift);

  engine::Ref<engine::Button> button;

 private:
  void ShowAmount() const;

  engine::Ref<engine::Image> backgroundPanel;
  engine::Ref<engine::CanvasGroup> box;
  engine::Ref<engine::Image> rewardImage;
  engine::Ref<engine::Image> claimedImage;
  engine::Ref<engine::Image> tooth;
  engine::Ref<engine::Image> toothQuestionMark;
  engine::Ref<engine::Label> amountLabel;
  engine::Sprite bgClaimedSprite;
  engine::Sprite bgUnclaimedSprite;
  engine::Sprite dailyToothSprite;
  engine::Sprite dailyToothBgSprite;

  model::Shared<model::DailyLogin::Reward> reward;
  bool collected = false;
};

}  // namespace game
