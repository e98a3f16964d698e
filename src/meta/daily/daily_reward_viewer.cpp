/*
 * Shows one daily-login gift, closed in its box or opened, and animates the step from one to the
 * other. Present sets the resting look, Collect bursts the box and marks the gift as collected,
 * and Peek fades the box away but leaves that mark unset. The collected flag ties them together:
 * it decides how a booster is pictured and stops a peek at an opened gift, so it must be set
 * before the picture is assigned.
 */
#include "meta/daily/daily_reward_viewer.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/utils.h"

namespace game {

using namespace engine;
using namespace engine::tween;
using RewardID = model::DailyLogin::RewardID;

namespace {

// Sizes of the picture, in canvas units
constexpr float REWARD_DISPLAY_SIZE = 72;
constexpr float BOOSTER_PACK_DISPLAY_SIZE = 110;
constexpr float BOOSTER_ACTUAL_DISPLAY_SIZE = 85;
constexpr float MAX_ANIM_REWARD_SIZE_FACTOR = 1.1f;
constexpr float MAX_ANIM_BOOSTER_SIZE_FACTOR = 1.1f;

constexpr float BoxRestScale = 0.9f;
constexpr float BoxGrowSeconds = 0.4f;
constexpr float BoxBurstSeconds = 0.2f;
constexpr float PunchSeconds = 0.4f;
constexpr float ClaimedSeconds = 0.2f;
constexpr float PeekFadeSeconds = 1;

}  // namespace

ENGINE_COMPONENT(DailyRewardViewer);

void DailyRewardViewer::Bind(Fields& fields) {
  fields("backgroundPanel", backgroundPanel);
  fields("button", button);
  fields("box", box);
  fields("rewardImage", rewardImage);
  fields("claimedImage", claimedImage);
  fields("tooth", tooth);
  fields("toothQuestionMark", toothQuestionMark);
  fields("amountLabel", amountLabel);
  fields("bgClaimedSprite", bgClaimedSprite);
  fields("bgUnclaimedSprite", bgUnclaimedSprite);
  fields("dailyToothSprite", dailyToothSprite);
  fields("dailyToothBgSprite", dailyToothBgSprite);
}

// Reads `collected`, so callers update that flag first. An unclaimed booster gets the default icon
// at 110 units, which does not tell which booster it is; a collected one gets its own sprite at
// 85. Other gifts use their own sprite at 72 in both states.
void DailyRewardViewer::AssignRewardImage(const model::DailyLogin::Reward& gift) {
  float size = REWARD_DISPLAY_SIZE;
  std::string sprite = gift.GetSpriteID();
  if (gift.reward == RewardID::Booster) {
    size = collected ? BOOSTER_ACTUAL_DISPLAY_SIZE : BOOSTER_PACK_DISPLAY_SIZE;
    if (!collected) sprite = model::DailyLogin::DEFAULT_BOOSTER_ICON;
  }
  rewardImage->SetSprite(ContentManager::GetSprite(sprite));
  rewardImage->Rect().SetSize(Vec2(size));
}

void DailyRewardViewer::ShowAmount() const { amountLabel->SetText(Format(Utils::X_AMOUNT_FORMAT, reward->Amount())); }

void DailyRewardViewer::Present(model::Shared<model::DailyLogin::Reward> gift, bool isCollected) {
  reward = std::move(gift);
  collected = isCollected;
  ShowAmount();
  AssignRewardImage(*reward);
  // A tooth is part of the resting look only once the box is open, so a closed box gives no hint
  // of it.
  tooth->SetEnabled(reward->hasTeeth && collected);
  toothQuestionMark->SetEnabled(false);
  claimedImage->SetEnabled(collected);
  rewardImage->SetEnabled(collected);
  amountLabel->SetEnabled(collected);
  if (collected) {
    backgroundPanel->SetSprite(bgClaimedSprite);
    tooth->SetSprite(dailyToothBgSprite);
    box->SetAlpha(0);
    return;
  }
  backgroundPanel->SetSprite(bgUnclaimedSprite);
  box->SetAlpha(1);
  // Starts slightly small so that the closed box grows from 0.9 to full size as it appears.
  box->Host().SetLocalScale(BoxRestScale);
  Scale(box->Host(), 1, BoxGrowSeconds);
}

Tween DailyRewardViewer::Collect(model::Shared<model::DailyLogin::Reward> gift, const Ref<ParticleSystem>& breakBoxPS) {
  reward = std::move(gift);
  // Must come before AssignRewardImage below, or a booster would still be drawn as the unopened
  // pack.
  collected = true;
  if (reward->hasTeeth) {
    tooth->SetEnabled(true);
    tooth->SetSprite(dailyToothBgSprite);
  }
  backgroundPanel->SetSprite(bgClaimedSprite);
  if (breakBoxPS) {
    breakBoxPS->Host().SetPosition(Host().Position());
    breakBoxPS->Play();
  }
  AssignRewardImage(*reward);
  rewardImage->SetEnabled(true);
  ShowAmount();
  amountLabel->SetEnabled(true);
  claimedImage->SetEnabled(true);
  // Starts at nothing because the last step of the sequence grows the mark to full size.
  claimedImage->Host().SetLocalScale(0);

  const float grow = reward->reward == RewardID::Booster ? MAX_ANIM_BOOSTER_SIZE_FACTOR : MAX_ANIM_REWARD_SIZE_FACTOR;
  // Runs 0.8 seconds in all: 0.2 for the box to swell and fade together, 0.4 for the picture's
  // punch, 0.2 for the claimed mark.
  return Sequence(this)
      .Append(Scale(box->Host(), MAX_ANIM_REWARD_SIZE_FACTOR, BoxBurstSeconds))
      .Join(Fade(box, 0, BoxBurstSeconds))
      .Append(PunchScale(rewardImage->Host(), Vec2(grow), PunchSeconds, 10, 1))
      .Append(Scale(claimedImage->Host(), 1, ClaimedSeconds).SetEase(Ease::OutBack));
}

void DailyRewardViewer::Peek() {
  // Needs a gift from Present or SetReward; without one there is nothing to show.
  if (collected || !reward) return;
  AssignRewardImage(*reward);
  rewardImage->SetEnabled(true);
  ShowAmount();
  amountLabel->SetEnabled(true);
  tooth->SetSprite(dailyToothBgSprite);
  tooth->SetEnabled(true);
  toothQuestionMark->SetEnabled(true);
  // Both start transparent so that they can fade in during the second second, after the box has
  // gone.
  tooth->SetColor(Utils::ClearWhite);
  toothQuestionMark->SetColor(Utils::ClearWhite);
  Sequence(this)
      .Append(Fade(box, 0, PeekFadeSeconds))
      .Append(Fade(tooth, 1, PeekFadeSeconds))
      .Join(Fade(toothQuestionMark, 1, PeekFadeSeconds));
}

}  // namespace game
