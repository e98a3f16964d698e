/*
 * Draws one reward into whichever views the template has bound. The reward's type picks the small
 * icon and the large picture through two separate sprite tables, while the hero, item and booster
 * views are fed from the definitions the reward carries. Each view is checked on its own, so a
 * field with just an icon and an amount goes through the same code as a full prize card.
 */
#include "meta/wheel/spin_wheel_reward_presenter.h"

#include "battle/hud/booster_presenter.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/utils.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/item_presenter.h"
#include "model/booster.h"
#include "model/hero.h"
#include "model/item.h"
#include "model/reward.h"

namespace game {

using namespace engine;
using RewardType = settings::SpinWheelReward::RewardType;

namespace {

/// The mixed booster pack is drawn small, as an icon.
constexpr float BoosterIconSize = 60;

/// Empty where the large picture keeps its sprite.
std::string LargePicture(const model::Reward& reward) {
  // Cards have no entry, and a booster without a definition gives an empty name too, so the caller
  // then leaves the sprite as it is.
  switch (reward.reward.type) {
    case RewardType::Gold: return "coin-icon-large";
    case RewardType::Diamonds: return "gem-icon-large";
    case RewardType::Chest: return "store-chest-0";
    case RewardType::Energy: return "energy-icon-large";
    case RewardType::Booster: return reward.boosterDefinition ? reward.boosterDefinition->iconName : "";
    default: return "";
  }
}

}  // namespace

ENGINE_COMPONENT(SpinWheelRewardPresenter);

void SpinWheelRewardPresenter::Bind(Fields& fields) {
  fields.Optional("rewardIcon", rewardIcon);
  fields.Optional("rewardAmount", rewardAmount);
  fields.Optional("rewardImage", rewardImage);
  fields.Optional("heroPresenter", heroPresenter);
  fields.Optional("itemPresenter", itemPresenter);
  fields.Optional("boosterPresenter", boosterPresenter);
}

const char* SpinWheelRewardPresenter::GetIcon(RewardType type) {
  switch (type) {
    case RewardType::Gold: return "menu-top-coin-icon";
    case RewardType::Diamonds: return "menu-top-gem-icon";
    case RewardType::Cards: return "menu-heroes-icon";
    case RewardType::Chest: return "store-chest-0";
    case RewardType::Energy: return "menu-top-energy-icon";
    case RewardType::Booster: return "booster-mixed-pack-small";
    default: return "";
  }
}

void SpinWheelRewardPresenter::PresentSpinWheelReward(const model::Reward& reward) const {
  const RewardType type = reward.reward.type;
  if (rewardIcon) {
    const std::string icon = GetIcon(type);
    // A kind without an icon gets an empty sprite, so a presenter that is used again does not keep
    // the previous prize's icon.
    rewardIcon->SetSprite(icon.empty() ? Sprite() : ContentManager::GetSprite(icon));
    if (type == RewardType::Booster) rewardIcon->Rect().SetSize(Vec2(BoosterIconSize));
  }
  if (rewardAmount) rewardAmount->SetText(Format(Utils::X_AMOUNT_FORMAT, reward.amount));
  if (rewardImage) {
    // Cards and boosters hide the large picture, since the hero, item and booster presenters below
    // draw them.
    SetActive(rewardImage, type != RewardType::Cards && type != RewardType::Booster);
    if (const std::string picture = LargePicture(reward); !picture.empty())
      rewardImage->SetSprite(ContentManager::GetSprite(picture));
  }
  // Goes by the card's contents, not by the reward's type; a presenter whose definition is absent
  // is left as it was, neither cleared nor hidden.
  if (heroPresenter && reward.card.hero) {
    heroPresenter->PresentHero(std::make_shared<model::Hero>(reward.card.hero), true, false);
  }
  if (itemPresenter && reward.card.item) {
    itemPresenter->PresentItem(std::make_shared<model::Item>(reward.card.item));
  }
  if (boosterPresenter && reward.boosterDefinition) {
    boosterPresenter->PresentBooster(std::make_shared<model::Booster>(reward.boosterDefinition), 0, false, false);
  }
}

}  // namespace game
