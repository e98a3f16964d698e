/*
 * Presents the spin wheel, the energy shop and two diamond purchases, the closed gate and the
 * booster pack. The wheel and the shop leave their work to their content views and give them an
 * action that dismisses the popup. The purchases use AcceptPurchase for the button and
 * FinishPurchasePopup for the answer. The booster pack's popup can also be refreshed while it is
 * open, and its first filling goes through that same refresh.
 */
#include "battle/boosters/booster_manager.h"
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
#include "ui/buttons/reduceable_amount_popup_button.h"
#include "ui/buttons/small_title_popup_button.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/interface_sound.h"
#include "ui/popups/contents/purchase_popup_content_view.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

Ref<PopupView> PopupManager::PresentSpinWheel(Action onSpin) {
  // Set before the menu is refreshed, so UpdateEnergy already finds the player at the wheel. The
  // menu may be missing, and then just the flag is set.
  GameManager::Player()->IsInSpinWheel = true;
  if (const auto menu = GameManager::MainMenu()) menu->UpdateEnergy();
  const Popup popup = popupViewTemplate.Instantiate();
  // Added without an action of its own. The content gets this button and the close button in
  // Present, along with onSpin and the action that dismisses the popup.
  const auto button = popup->AddButton(titlePopupButtonTemplate);
  button->Host().SetName("SpinButton");
  popup->AddContent(spinWheelPopupContentView)
      ->Present(popup, button, popup->CloseButton, std::move(onSpin), {popup, [popup] { popup->Dismiss(); }});
  popup->PresentFrom(*this);
  return popup;
}

// Also opened by the loss popup when a retry lacks energy. There is no answer to report, so a tap
// outside may close it.
Ref<PopupView> PopupManager::PresentEnergyShopPopup() {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  popup->DismissTappingOutside = true;
  popup->AddContent(energyShopPopupContentView)->Present({popup, [popup] { popup->Dismiss(); }});
  popup->PresentFrom(*this);
  return popup;
}

Ref<PopupView> PopupManager::PresentStargatePurchasePopup(int diamonds, bool canBeBought, Answer onRevive) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  const auto content = popup->AddContent(purchasePopupContentView);
  // The general Present comes before the picture and texts below, so nothing it sets can replace
  // them.
  content->Present();
  // The shared purchase box comes with another picture; this one shows the closed gate.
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
  // Whether the player can pay is the caller's finding here; the booster pack below works it out
  // itself.
  button->SetCanBeBought(canBeBought);
  SetActive(button->currencyIcon, true);

  FinishPurchasePopup(popup, content, std::move(onRevive));
  return popup;
}

Ref<PopupView> PopupManager::PresentBoosterPackPurchasePopup(BoosterProduct& boosterProduct, int /*diamonds*/,
                                                             bool /*canBeBought*/, Answer onValidate) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  const auto content = popup->AddContent(purchasePopupContentView);
  // Content and button must both be in the popup before the refresh below, which finds them
  // through the popup and uses them unchecked.
  const auto button = popup->AddButton(reduceableAmountPopupButtonTemplate, AcceptPurchase(popup, content));
  button->Host().SetName("BuyBoosterPackButton");
  button->titleLabel->SetText(LocalizedString("purchase"));
  content->Present(*boosterProduct.Definition);
  ShowCurrency();
  content->footerLabel->SetText("");
  // The refresh sets the contents and the price, now and whenever the pack's deal changes.
  UpdateBoosterPackPurchasePopup(popup, boosterProduct);

  // The store is told after onValidate has had its answer, and just if its view still exists at
  // that moment.
  FinishPurchasePopup(popup, content, std::move(onValidate), {this, [] {
                                                                if (const auto store = StoreView::Find())
                                                                  store->onPopupDismissed();
                                                              }});
  return popup;
}

// Rewrites the contents and price of a popup built by PresentBoosterPackPurchasePopup. An empty
// popup is accepted and ignored, so a deal may change when none is open.
void PopupManager::UpdateBoosterPackPurchasePopup(const Popup& popupView, BoosterProduct& product) {
  if (!popupView) return;
  const auto content = popupView->ContentView->Get<PurchasePopupContentView>();
  std::string lines;
  // Writes one line per booster, all with the pack's one amount. If the amount rose from 1 to 3,
  // the line shows the name, a struck-out x1 and then x3; without a rise it shows just x3.
  // Identifiers with no definition are skipped.
  for (const int id : product.Definition->boosterIdentifiers) {
    const auto booster = GameManager::BoosterManager()->GetBoosterDefinition(id);
    if (!booster) continue;
    const std::string name = LocalizedString(booster->name);
    lines += product.OriginalAmount < product.Amount
                 ? Format("{0} <color=#695F55><s>x{1}</s></color> x{2}\n", name, product.OriginalAmount, product.Amount)
                 : Format("{0} x{1}\n", name, product.Amount);
  }
  content->description->SetText(lines);

  const auto button = popupView->Host().GetInChildren<ReduceableAmountPopupButton>();
  // The look is chosen before the labels are filled: a reduced price uses the new and old labels,
  // a full price the single one. The branch not taken leaves its labels as they were.
  button->SetIsPriceReduced(product.IsPriceReduced());
  if (product.IsPriceReduced()) {
    button->newAmountLabel->SetText(product.CostText());
    button->oldAmountLabel->SetText(product.OriginalCostText());
  } else {
    button->amountLabel->SetText(product.CostText());
  }
  button->SetLooksEnabled(true);
  // Worked out again at each refresh, since a changed deal can bring the price within the player's
  // balance or out of it.
  button->SetCanBeBought(GameManager::Player()->Diamonds >= product.DiamondCost);
}

}  // namespace game
