#include "engine/text/label.h"
#include "flow/game_manager.h"
#include "foundation/text/string_extensions.h"
#include "meta/chests/chest_information_presenter.h"
#include "model/player.h"
#include "store/products/chest_product.h"
#include "ui/buttons/small_price_popup_button.h"
#include "ui/interface_sound.h"
#include "ui/popups/daily/daily_login_popup_content_view.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

Ref<PopupView> PopupManager::PresentDailyLoginPopup() {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  popup->DismissTappingOutside = true;
  const auto content = popup->AddContent(dailyLoginPopupContentView);
  content->Present({popup, [popup](bool enable) { popup->SetCloseButtonVisible(enable); }},
                   {popup, [popup] { popup->Dismiss(); }});
  popup->PresentFrom(*this);
  return popup;
}

Ref<PopupView> PopupManager::PresentChestDefinitionPopup(ChestProduct& chestProduct, Action onClick) {
  const Popup popup = CreateChestDefinitionPopup(chestProduct, std::move(onClick));
  UpdateChestDefinitionPopup(popup, chestProduct);
  popup->PresentFrom(*this);
  return popup;
}

Ref<PopupView> PopupManager::CreateChestDefinitionPopup(ChestProduct& chestProduct, Action onClick) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  popup->AddContent(Template<ChestInformationPresenter>(chestInformationPopupContentViewTemplate.Name()))
      ->PresentChestDefinition(chestProduct);
  popup->DismissTappingOutside = true;
  popup->SetCloseButtonActions({this, [this] {
                                  PlayInterfaceSound(SoundNames::Popup_Close);
                                  HideCurrency();
                                }});
  popup->SetOnDismiss({this, [this] { HideCurrency(); }});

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

void PopupManager::UpdateChestDefinitionPopup(const Popup& popupView, ChestProduct& product) {
  if (!popupView) return;
  popupView->Host().GetInChildren<ChestInformationPresenter>()->UpdateChestDefinitionPresentation(product);
  const auto button = popupView->Host().GetInChildren<SmallPricePopupButton>();
  const bool reduced = product.DiamondCost < product.OriginalDiamondCost;
  button->SetIsPriceReduced(reduced);
  if (reduced) {
    button->newPriceLabel->SetText(std::to_string(product.DiamondCost));
    button->oldPriceLabel->SetText(std::to_string(product.OriginalDiamondCost));
  } else {
    button->normalPriceLabel->SetText(std::to_string(product.DiamondCost));
  }
  button->SetCanBeBought(GameManager::Player()->Diamonds >= product.DiamondCost);
}

// SEAM
Ref<PopupView> PopupManager::PresentItemFusingHelp(model::Shared<model::Item>, model::Shared<model::Item>) {
  return nullptr;
}

// SEAM
void PopupManager::PresentNewsPopup(const std::string&, Action) {}

// SEAM
void PopupManager::PresentRateUsPopup(Action) {}

}  // namespace game
