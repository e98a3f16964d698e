/*
 * Ties the manager's templates to names, so that the frames, buttons and contents which the
 * presenting methods instantiate can be filled from stored values. The method builds and shows
 * nothing; it passes each name with its member to the fields object. A template has to be bound
 * here before a method that instantiates it can rely on a stored value.
 */
#include "battle/quests/quests_presenter.h"
#include "meta/chests/open_chest_popup_content_view.h"
#include "meta/wheel/spin_wheel_popup_content_view.h"
#include "meta/win_streak/win_streak_popup_content_view.h"
#include "store/popups/energy_shop_popup_content_view.h"
#include "store/popups/offer_after_tutorial_popup.h"
#include "store/popups/offer_first_hunter_popup.h"
#include "store/popups/offer_last_try_popup.h"
#include "store/popups/offer_open_app_popup.h"
#include "ui/buttons/amount_popup_button.h"
#include "ui/buttons/consent_popup_button.h"
#include "ui/buttons/reduceable_amount_popup_button.h"
#include "ui/buttons/retry_popup_button.h"
#include "ui/buttons/small_price_popup_button.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/buttons/yellow_rv_popup_button.h"
#include "ui/popups/consent/age_gate_popup_content_view.h"
#include "ui/popups/consent/gdpr_consent_popup_content_view.h"
#include "ui/popups/consent/gdpr_first_consent_popup_content_view.h"
#include "ui/popups/contents/fuse_items_help_content_view.h"
#include "ui/popups/contents/name_popup_content_view.h"
#include "ui/popups/contents/news_popup_content_view.h"
#include "ui/popups/contents/purchase_popup_content_view.h"
#include "ui/popups/contents/rateus_popup_content_view.h"
#include "ui/popups/contents/title_description_height_popup_content_view.h"
#include "ui/popups/daily/daily_login_popup_content_view.h"
#include "ui/popups/level_ups/level_up_popup_content_view.h"
#include "ui/popups/level_ups/level_up_team_popup_content_view.h"
#include "ui/popups/levels/select_level_popup_content_view.h"
#include "ui/popups/notices/chest_key_tutorial_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/results/lose_popup_content_view.h"
#include "ui/popups/results/win_popup_content_view.h"
#include "ui/popups/rewards/card_discovered_popup_content_view.h"
#include "ui/popups/rewards/special_unlock_content_view.h"

namespace game {

// The values are in the template PopupHost.
void PopupManager::BindTemplates(engine::Fields& fields) {
  // Frames
  fields("popupViewTemplate", popupViewTemplate);
  // The names repeat the members' spelling to the letter, odd capitals included. A name changed on
  // this side alone would no longer match the one stored with the values.
  fields("fullScreenPopupView", fullScreenPopupView);
  // Kept apart from the frame above so that a loss can look different: PresentLossPopup uses this
  // one, while the win and the full-screen rewards share the other.
  fields("fullScreenLostPopupView", fullScreenLostPopupView);
  fields("blurredPopupView", blurredPopupView);
  fields("darkenPopupView", darkenPopupView);
  // Carries the crash form, the chest chance and both revive popups, so a change to this frame
  // shows in all of them.
  fields("autosizedPaperPopupTemplate", autosizedPaperPopupTemplate);
  fields("autosizedPopupTemplate", autosizedPopupTemplate);
  fields("autosizedPopupTemplateLarger", autosizedPopupTemplateLarger);

  // Buttons
  fields("titlePopupButtonTemplate", titlePopupButtonTemplate);
  fields("newTitlePopupButtonTemplate", newTitlePopupButtonTemplate);
  fields("winStreakButtonTemplates", winStreakButtonTemplates);
  fields("retryPopupButtonTemplate", retryPopupButtonTemplate);
  // Used with AcceptPurchase for reviving, opening a chest at once and unlocking the gate. Its two
  // labels take the words and the price.
  fields("smallTitlePopupButtonTemplate", smallTitlePopupButtonTemplate);
  fields("smallPricePopupButtonTemplate", smallPricePopupButtonTemplate);
  fields("yellowRVPopupButtonTemplate", yellowRVPopupButtonTemplate);
  fields("amountPopupButtonTemplate", amountPopupButtonTemplate);
  // Has separate labels for the old and the new price, which UpdateBoosterPackPurchasePopup fills
  // when a pack is reduced. A single booster uses amountPopupButtonTemplate above.
  fields("reduceableAmountPopupButtonTemplate", reduceableAmountPopupButtonTemplate);
  fields("consentPopupButtonTemplate", consentPopupButtonTemplate);

  // Messages, consents and notices
  fields("titleDescriptionPopupContentViewTemplate", titleDescriptionPopupContentViewTemplate);
  fields("titleDescriptionHeightPopupContentViewTemplate", titleDescriptionHeightPopupContentViewTemplate);
  fields("ageGatePopup", ageGatePopup);
  fields("gdprConsentPopupContentView", gdprConsentPopupContentView);
  fields("gdprFirstConsentPopupContentView", gdprFirstConsentPopupContentView);
  fields("tutorialHeroContentViewTemplate", tutorialHeroContentViewTemplate);
  fields("chestKeyTutorialContentView", chestKeyTutorialContentView);
  fields("namePopupContentTemplate", namePopupContentTemplate);

  // The end of a level
  fields("winPopupTemplate", winPopupTemplate);
  // The win and loss contents need places for the buttons that the manager creates and hands over
  // hidden.
  fields("losePopupTemplate", losePopupTemplate);
  fields("unlockChestChancePopupContentView", unlockChestChancePopupContentView);

  // Starting and leaving a level
  fields("selectLevelPopupTemplate", selectLevelPopupTemplate);
  fields("quitGameplayContentView", quitGameplayContentView);
  fields("quitGameplayWinStreakContentView", quitGameplayWinStreakContentView);
  fields("questPresenterPopupContentview", questPresenterPopupContentview);

  // Level-ups
  fields("levelUpPopupTemplate", levelUpPopupTemplate);
  fields("levelUpTeamPopupTemplate", levelUpTeamPopupTemplate);

  // Around the map
  fields("dailyLoginPopupContentView", dailyLoginPopupContentView);
  fields("fuseItemsHelpContentView", fuseItemsHelpContentView);
  fields("newsPopupContentView", newsPopupContentView);
  fields("rateUSPopup", rateUSPopup);

  // Revives
  fields("reviveHeroesPopupContentView", reviveHeroesPopupContentView);
  // Both revive contents serve as purchase contents too: AcceptPurchase and FinishPurchasePopup
  // work on their accepted flag.
  fields("lossWinStreakPopupContentView", lossWinStreakPopupContentView);

  // Rewards
  fields("specialUnlockPopupTemplate", specialUnlockPopupTemplate);
  // One content for heroes, items and monsters alike, filled by a different call for each.
  fields("cardDiscoveredPopupTemplate", cardDiscoveredPopupTemplate);
  // A row of the purchase message, not a whole content. It is instantiated once per item bought,
  // and its children "Amount" and "Icon" are looked up by name.
  fields("amountItemHorizontalLayout", amountItemHorizontalLayout);

  // Levels, rewards and the store
  fields("purchasePopupContentView", purchasePopupContentView);
  // Unlike the purchase box before it, which the booster and gate popups fill from outside, the
  // energy shop is given just an action to close with.
  fields("energyShopPopupContentView", energyShopPopupContentView);
  fields("offerAfterTutorial", offerAfterTutorial);
  fields("offerFirstHunter", offerFirstHunter);
  // The one offer whose content is read after its popup is dismissed, for its Accepted flag.
  fields("offerLastTry", offerLastTry);
  fields("offerOpenApp", offerOpenApp);

  // Around the map
  fields("openChestPopupTemplate", openChestPopupTemplate);
  fields("chestInformationPopupContentViewTemplate", chestInformationPopupContentViewTemplate);
  // Receives its spin and close buttons from PresentSpinWheel, so the content does not have to
  // bring its own.
  fields("spinWheelPopupContentView", spinWheelPopupContentView);
  fields("winStreakPopup", winStreakPopup);
}

}  // namespace game
