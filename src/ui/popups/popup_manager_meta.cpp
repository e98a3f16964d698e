/*
 * Presents popups outside the levels: daily login, chest offers, item fusing help, news and the
 * rating question. Most follow the pattern of filling content, wiring buttons and presenting, but
 * the chest popup is split so that its prices can be refreshed while it exists. The chest and news
 * popups show the currency display and take care to hide it again when they are left. The rating
 * question keeps a shared flag so that its outcome is recorded once.
 */
#include <memory>

#include "engine/text/label.h"
#include "flow/game_manager.h"
#include "foundation/text/string_extensions.h"
#include "meta/chests/chest_information_presenter.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"
#include "store/products/chest_product.h"
#include "ui/buttons/small_price_popup_button.h"
#include "ui/buttons/small_title_popup_button.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/interface_sound.h"
#include "ui/popups/contents/fuse_items_help_content_view.h"
#include "ui/popups/contents/news_popup_content_view.h"
#include "ui/popups/contents/rateus_popup_content_view.h"
#include "ui/popups/daily/daily_login_popup_content_view.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedString;

namespace {

/// The diamonds that the news popup's button shows; its caller grants them.
constexpr int NewsReward = 250;

}  // namespace

// The content view gets two actions: one to block and restore closing, and one to dismiss the
// popup itself.
Ref<PopupView> PopupManager::PresentDailyLoginPopup() {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  popup->DismissTappingOutside = true;
  const auto content = popup->AddContent(dailyLoginPopupContentView);
  // Hiding the close button while a gift opens also stops the closing by a tap outside or the back key; both come
  // back with the button.
  content->Present({popup,
                    [popup](bool enable) {
                      popup->SetCloseButtonVisible(enable);
                      if (enable) popup->DismissTappingOutside = true;
                    }},
                   {popup, [popup] { popup->Dismiss(); }});
  popup->PresentFrom(*this);
  return popup;
}

// The update runs before presenting, because creation sets neither the price nor whether the chest
// can be bought.
Ref<PopupView> PopupManager::PresentChestDefinitionPopup(ChestProduct& chestProduct, Action onClick) {
  const Popup popup = CreateChestDefinitionPopup(chestProduct, std::move(onClick));
  UpdateChestDefinitionPopup(popup, chestProduct);
  popup->PresentFrom(*this);
  return popup;
}

// Returns an unpresented popup without price texts, though the currency display is already shown.
// A caller should run UpdateChestDefinitionPopup and then present it; the currency is hidden again
// when the popup is dismissed.
Ref<PopupView> PopupManager::CreateChestDefinitionPopup(ChestProduct& chestProduct, Action onClick) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  popup->AddContent(Template<ChestInformationPresenter>(chestInformationPopupContentViewTemplate.Name()))
      ->PresentChestDefinition(chestProduct);
  popup->DismissTappingOutside = true;
  popup->SetCloseButtonActions({this, [this] {
                                  PlayInterfaceSound(SoundNames::Popup_Close);
                                  HideCurrency();
                                }});
  // Also covers dismissals that do not go through the close button.
  popup->SetOnDismiss({this, [this] { HideCurrency(); }});

  // The popup is dismissed and the currency hidden before onClick runs, so the purchase starts
  // after both.
  const auto buy = popup->AddButton(smallPricePopupButtonTemplate, {popup, [this, popup, onClick] {
                                                                      PlayInterfaceSound(SoundNames::Popup_Close);
                                                                      popup->Dismiss();
                                                                      HideCurrency();
                                                                      onClick();
                                                                    }});
  buy->Host().SetName("BuyChestButton");
  buy->smallTitleLabel->SetText(StringExtensions::LocalizedString("buy_now"));
  ShowCurrency();
  return popup;
}

// Can be called again whenever the offer or the player's diamonds change. A null popup is ignored,
// but any other must come from CreateChestDefinitionPopup, because the presenter and the price
// button are looked up among its children and used without a check.
void PopupManager::UpdateChestDefinitionPopup(const Popup& popupView, ChestProduct& product) {
  if (!popupView) return;
  popupView->Host().GetInChildren<ChestInformationPresenter>()->UpdateChestDefinitionPresentation(product);
  const auto button = popupView->Host().GetInChildren<SmallPricePopupButton>();
  // A cost of 80 against an original 100 shows both prices, new and old. With equal costs, or a
  // cost above the original, only the normal price label is filled.
  const bool reduced = product.DiamondCost < product.OriginalDiamondCost;
  button->SetIsPriceReduced(reduced);
  if (reduced) {
    button->newPriceLabel->SetText(std::to_string(product.DiamondCost));
    button->oldPriceLabel->SetText(std::to_string(product.OriginalDiamondCost));
  } else {
    button->normalPriceLabel->SetText(std::to_string(product.DiamondCost));
  }
  // Having exactly the price is enough: 80 diamonds buy a chest that costs 80. The result holds
  // for the moment of the call and does not follow later changes.
  button->SetCanBeBought(GameManager::Player()->Diamonds >= product.DiamondCost);
}

// Purely informative: the ok button just dismisses the popup, and no result goes back to the
// caller.
Ref<PopupView> PopupManager::PresentItemFusingHelp(model::Shared<model::Item> itemLeft,
                                                   model::Shared<model::Item> itemRight) {
  const Popup popup = autosizedPaperPopupTemplate.Instantiate();
  popup->AddContent(fuseItemsHelpContentView)->PresentAnimation(std::move(itemLeft), std::move(itemRight));
  AddTitleButton(popup, "ok", {popup, [popup] { popup->Dismiss(); }});
  popup->DismissTappingOutside = true;
  popup->PresentFrom(*this);
  return popup;
}

// The dismiss action is handed on only by the claim button, as the follow-up of the dismissal. The
// caller must grant the reward, since this method changes no diamonds.
void PopupManager::PresentNewsPopup(const std::string& newsLocalKey, Action dismiss) {
  const Popup popup = popupViewTemplate.Instantiate();
  popup->AddContent(newsPopupContentView)->Present(popup, newsLocalKey);
  ShowCurrency();
  // The reward is the only way out.
  const auto claim = popup->AddButton(smallTitlePopupButtonTemplate, {this, [this, popup, dismiss] {
                                                                        HideCurrency();
                                                                        popup->Dismiss(true, dismiss);
                                                                      }});
  claim->Host().SetName("ClaimNewsButton");
  claim->smallTitleLabel->SetText(LocalizedString("reward"));
  claim->titleLabel->SetText(ToText(NewsReward));
  // The icon stands with the bare number in the label, marking it as an amount of currency.
  SetActive(claim->currencyIcon, true);
  popup->SetCloseButtonVisible(false);
  popup->DismissTappingOutside = false;
  popup->PresentFrom(*this);
}

void PopupManager::PresentRateUsPopup(Action acceptTermsCallback) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  popup->AddContent(rateUSPopup)->Present();
  // However the question closes, it counts as asked, and a close without an answer as a no.
  const auto answered = std::make_shared<bool>(false);
  // Copies of this lambda share one flag through the pointer, so the buttons and the dismiss
  // handler see the same state. The progress is marked before Save, so that the save includes it.
  // A yes logs LikeUs and a RateUs event with rate yes; a no logs NoLikeUs and rate no.
  const auto record = [answered](bool likes) {
    *answered = true;
    GameManager::Tutorial()->SetRateUsIntroduced();
    GameManager::PlayerManager()->Save();
    GameManager::LogAnalyticsEvent(likes ? "LikeUs" : "NoLikeUs");
    GameManager::LogAnalyticsEvent("RateUs", {{"rate", likes ? "yes" : "no"}});
  };
  AddTitleButton(popup, "no",
                 {this,
                  [this, popup, record] {
                    // Recording comes before the dismissal, so the dismiss handler finds the flag
                    // set and does not record a second no.
                    record(false);
                    PresentMessagePopup(LocalizedString("feedback_response_t"), LocalizedString("feedback_response_d"));
                    popup->Dismiss(false);
                  }})
      ->MakeSecondary();
  // Only this answer passes acceptTermsCallback on, as the follow-up of the dismissal; after a no
  // it is not run.
  AddTitleButton(popup, "rate_us", {this, [popup, record, acceptTermsCallback] {
                                      record(true);
                                      popup->Dismiss(true, acceptTermsCallback);
                                    }});
  // Catches a dismissal by neither button: the flag is still false then, so a no is recorded, but
  // the feedback message is not shown.
  popup->SetOnDismiss({this, [answered, record] {
                         if (!*answered) record(false);
                       }});
  popup->DismissTappingOutside = false;
  popup->PresentFrom(*this);
}

}  // namespace game
