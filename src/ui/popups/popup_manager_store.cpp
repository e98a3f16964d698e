#include <memory>

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "foundation/text/string_extensions.h"
#include "meta/main_menu.h"
#include "meta/wheel/spin_wheel_popup_content_view.h"
#include "model/player.h"
#include "store/page/store_view.h"
#include "store/popups/energy_shop_popup_content_view.h"
#include "store/products/booster_product.h"
#include "ui/buttons/amount_popup_button.h"
#include "ui/buttons/small_title_popup_button.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/interface_sound.h"
#include "ui/popups/contents/purchase_popup_content_view.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

Ref<PopupView> PopupManager::PresentSpinWheel(Action onSpin) {
  GameManager::Player()->IsInSpinWheel = true;
  if (const auto menu = GameManager::MainMenu()) menu->UpdateEnergy();
  const Popup popup = popupViewTemplate.Instantiate();
  const auto button = popup->AddButton(titlePopupButtonTemplate);
  button->Host().SetName("SpinButton");
  popup->AddContent(spinWheelPopupContentView)
      ->Present(popup, button, popup->CloseButton, std::move(onSpin), {popup, [popup] { popup->Dismiss(); }});
  popup->PresentFrom(*this);
  return popup;
}

Ref<PopupView> PopupManager::PresentEnergyShopPopup() {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  popup->DismissTappingOutside = true;
  popup->AddContent(energyShopPopupContentView)->Present({popup, [popup] { popup->Dismiss(); }});
  popup->SetOnDismiss({this, [this] { HideCurrency(); }});
  ShowCurrency();
  popup->PresentFrom(*this);
  return popup;
}

Ref<PopupView> PopupManager::PresentStargatePurchasePopup(int diamonds, bool canBeBought, Answer onRevive) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  const auto content = popup->AddContent(purchasePopupContentView);
  content->Present();
  content->image->SetSprite(ContentManager::GetSprite("stargate-closed"));
  content->title->SetText(LocalizedString("not_enough_stars"));
  content->description->SetText(LocalizedString("not_enough_stars_d"));
  content->footerLabel->SetText(LocalizedString("open_gate_d"));
  ShowCurrency();

  const auto button = popup->AddButton(smallTitlePopupButtonTemplate, AcceptPurchase(popup, content));
  button->Host().SetName("UnlockGateButton");
  button->smallTitleLabel->SetText(LocalizedString("unlock"));
  button->titleLabel->SetText(std::to_string(diamonds));
  button->isDiamond = true;
  button->SetCanBeBought(canBeBought);
  SetActive(button->currencyIcon, true);

  FinishPurchasePopup(popup, content, std::move(onRevive));
  return popup;
}

Ref<PopupView> PopupManager::PresentBoosterPackPurchasePopup(BoosterProduct& boosterProduct, int diamonds,
                                                             bool canBeBought, Answer onValidate) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  popup->DismissTappingOutside = true;
  popup->AddContent(purchasePopupContentView);

  const auto validated = std::make_shared<bool>(false);
  const auto button = popup->AddButton(amountPopupButtonTemplate, {popup, [popup, validated] {
                                                                     *validated = true;
                                                                     popup->Dismiss();
                                                                   }});
  button->Host().SetName("BuyBoosterPackButton");
  button->titleLabel->SetText(LocalizedString("purchase"));
  button->amountIconImage->SetSprite(ContentManager::GetSprite("menu-top-gem-icon"));
  UpdateBoosterPackPurchasePopup(popup, boosterProduct);
  button->amountLabel->SetText(std::to_string(diamonds));
  button->SetCanBeBought(canBeBought);

  popup->SetOnDismiss({this, [onValidate, validated] {
                         if (const auto store = StoreView::Find()) store->onPopupDismissed();
                         onValidate(*validated);
                       }});
  ShowCurrency();
  popup->PresentFrom(*this);
  return popup;
}

void PopupManager::UpdateBoosterPackPurchasePopup(const Popup& popupView, BoosterProduct& product) {
  if (!popupView) return;
  const auto content = popupView->ContentView->Get<PurchasePopupContentView>();
  content->title->SetText(LocalizedString(product.ProductName()));
  content->image->SetSprite(product.ProductImage());
  content->description->SetText(product.DetailText().value_or(""));
  content->footerLabel->SetText(LocalizedFormat("booster_pack_amount", product.Amount));
  const auto button = popupView->Host().GetInChildren<AmountPopupButton>();
  button->amountLabel->SetText(product.CostText());
  button->SetCanBeBought(GameManager::Player()->Diamonds >= product.DiamondCost);
}

}  // namespace game
