/*
 * Passes requests for reward popups on to the PopupManager that sits on the same host object.
 * Awake looks that manager up and then publishes this component in model::Screens::popups, through
 * which model code reaches it as an IRewardPopups. The other methods hold no state of their own
 * and use the manager unchecked, so Awake must have run before them.
 */
#include "ui/popups/reward_popups.h"

#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(RewardPopups);

void RewardPopups::Awake() {
  manager = Host().Get<PopupManager>();
  // Published after the manager is looked up, so a call that arrives through this entry finds the
  // reference filled.
  model::Screens::popups = {this, *this};
}

void RewardPopups::SetWillOpenPopup(bool willOpen) { manager->willOpenPopup = willOpen; }

void RewardPopups::ShowOpenChest(model::Shared<const ChestDefinition> chest, const model::ChestOpenResult& result,
                                 bool onlyCards, bool callFromWinScreen, Callback<> dismissed) {
  manager->PresentOpenChestPopup(std::move(chest), result, onlyCards, callFromWinScreen)
      ->SetOnDismiss(std::move(dismissed));
}

void RewardPopups::ShowHeroLevelUp(model::Shared<model::Hero> hero, int experience, Callback<> dismissed) {
  manager->PresentHeroLevelUpPopup(std::move(hero), experience)->SetOnDismiss(std::move(dismissed));
}

void RewardPopups::ShowItemLevelUp(model::Shared<model::Item> item, int experience) {
  manager->PresentItemLevelUpPopup(std::move(item), experience);
}

void RewardPopups::ShowHeroDiscovered(model::Shared<model::Hero> hero, Callback<> dismissed) {
  manager->PresentCardDiscoveredPopup(std::move(hero), std::move(dismissed));
}

}  // namespace game
