/*
 * Turns taps in the store's grids into purchases. A tap goes to the handler for its kind of
 * product, which takes the product by index, opens a popup or starts the purchase, and leaves the
 * outcome to a callback. Purchases of gold packs, chests and boosters end in FinishPurchase, which
 * plays a sound or offers the way to the diamond store. Those three also store their popup in
 * refreshOpenPopup together with a function that redraws it, so a new selection replaces the
 * earlier pair. The confirmation and shortage popups are also used by other popups, which pass in
 * their own callbacks.
 */
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound_names.h"
#include "foundation/text/string_extensions.h"
#include "model/model.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/events/store_events.h"
#include "store/page/store_view.h"
#include "store/store.h"
#include "ui/buttons/reduceable_amount_popup_button.h"
#include "ui/interface_sound.h"
#include "ui/popups/contents/title_description_popup_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

namespace {

void HideCurrency() { GameManager::PopupManager()->HideCurrency(); }

/// At the rate of the smallest gold pack that has a price.
int DiamondsForGold(int gold) {
  // The casts matter: in whole numbers a cost below the amount would divide to 0. Rounding up
  // keeps a fraction from being given away. At a rate of 20 diamonds for 1000 gold, 130 gold comes
  // to 2.6 and costs 3.
  const ProductDefinition& rate = GameProductProvider::GoldPDefinition[1];
  return CeilToInt(static_cast<float>(rate.cost) / static_cast<float>(rate.amount) * static_cast<float>(gold));
}

// Picks one of three wordings. Card packs are tested first, so they use the text with the amount
// even when their reward is improved. Other products with an improved reward name both the
// original reward and the present one.
std::string ConfirmationQuestion(const ProductContainer& product) {
  const auto* cards = dynamic_cast<const CardPack*>(&product);
  if (cards) return LocalizedFormat("confirm_purchase_q", cards->ProductNameAmount());
  if (!product.IsRewardImproved()) return LocalizedFormat("confirm_purchase_q", product.ProductName());
  return LocalizedFormat("confirm_purchase_q_special_offer", product.OriginalRewardText(), product.ProductName());
}

}  // namespace

// The click sounds even when KindOf does not recognise the grid, in which case nothing else
// happens. The index is passed on unchecked, and the handlers look it up with at().
void StoreView::GridObjectWasSelectedAtIndex(int index, GridView& gridView) {
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
  const auto kind = KindOf(gridView);
  if (!kind) return;
  switch (*kind) {
    case DealKind::Diamond: return SelectDiamondPack(index);
    case DealKind::Gold: return SelectGoldPack(index);
    case DealKind::Chest: return SelectChest(index);
    case DealKind::Booster: return SelectBoosterPack(index);
  }
}

void StoreView::SelectDiamondPack(int index) {
  const auto pack = productProvider->DiamondPacks.at(index);
  // Runs for success and failure alike, so the grid is switched on and the currency hidden before
  // the early return. The pack is captured because the callback can outlive this call.
  const auto completed = [this, pack](bool bought) {
    SetDiamondGridViewActive(true);
    HideCurrency();
    if (!bought) return;
    GameManager::PopupManager()->PresentMessagePopup(
        LocalizedString("purchase_success"), LocalizedFormat("purchase_success_description", pack->EarnedDiamonds));
    PlayInterfaceSound(SoundNames::UI_GemsPurchased);
  };
  // Off while the purchase is under way, so that a second tap cannot start another one.
  SetDiamondGridViewActive(false);
  if (pack->NumberOfRvUses != 0) {
    store->BuyDiamondPackRewarded(pack, {this, completed});
    // The rewarded path does not wait for its callback to bring the grid back. The callback
    // switches it on once more, which changes nothing.
    SetDiamondGridViewActive(true);
  } else {
    store->BuyDiamondPack(pack, {this, completed});
  }
}

void StoreView::SelectGoldPack(int index) {
  const auto pack = productProvider->GoldPacks.at(index);
  // A pack that costs no diamonds has nothing to confirm, so it goes straight to the rewarded
  // purchase and opens no popup here.
  if (pack->DiamondCost == 0) return store->BuyGoldPackRewarded(pack);

  const auto confirmed = [this, index, pack](PopupView& confirmation) {
    HideCurrency();
    // The confirmation goes before the purchase is tried, so a popup about missing diamonds is not
    // opened on top of it.
    confirmation.Dismiss();
    FinishPurchase(store->BuyGoldPack(index, *pack), SoundNames::UI_GemsPurchased);
  };
  const Popup popup = PresentConfirmationPopupForProduct(*pack, store->CanBuyGoldPack(*pack), {this, confirmed},
                                                         {this, &StoreView::onPopupDismissed});
  refreshOpenPopup = {popup, [popup, pack] { UpdateConfirmationPopupForProduct(*popup, *pack); }};
}

void StoreView::SelectChest(int index) {
  const auto chest = productProvider->ChestProducts.at(index);
  const auto buy = [this, index, chest] {
    HideCurrency();
    // Affordability is asked again at the moment of buying, as the popup may have been open for a
    // while. If the check fails, the purchase is not attempted, and either failure leads to the
    // popup about missing diamonds.
    FinishPurchase(store->CanBuyChestProduct(*chest) && store->BuyChestProduct(index, *chest, false),
                   SoundNames::UI_ChestPurchased);
  };
  const Popup popup = GameManager::PopupManager()->PresentChestDefinitionPopup(*chest, {this, buy});
  // In place of the popup's own dismissal, which hid the currency: closed by a tap outside, it would leave it shown.
  popup->SetOnDismiss({this, [this] {
                         HideCurrency();
                         onPopupDismissed();
                       }});
  refreshOpenPopup = {popup,
                      [popup, chest] { GameManager::PopupManager()->UpdateChestDefinitionPopup(popup, *chest); }};
}

void StoreView::SelectBoosterPack(int index) {
  const auto pack = productProvider->StoreBoosterProducts.at(index);
  // Also called with false when the player declines; then only the currency is hidden.
  const auto answered = [this, index, pack](bool validated) {
    HideCurrency();
    if (!validated) return;
    FinishPurchase(store->CanBuyBoosterProduct(pack) && store->BuyBoosterProduct(pack, index),
                   SoundNames::UI_ChestPurchased);
  };
  const Popup popup = GameManager::PopupManager()->PresentBoosterPackPurchasePopup(
      *pack, pack->DiamondCost, store->CanBuyBoosterProduct(pack), {this, answered});
  refreshOpenPopup = {popup,
                      [popup, pack] { GameManager::PopupManager()->UpdateBoosterPackPurchasePopup(popup, *pack); }};
}

void StoreView::SelectExtraHeart() {
  const auto completed = [this](bool bought) {
    if (!bought) return;
    PlayInterfaceSound(SoundNames::UI_ButtonDown);
    // The heart is added before Save, so the saved player already includes it. A failed purchase
    // returns earlier and changes nothing.
    ++GameManager::Player()->ExtraHearts;
    GameManager::PlayerManager()->Save();
    GameManager::PopupManager()->PresentPurchaseSuccessfulPopup("shop_extra_heart", {"+1"}, {ExtraHeartIcon});
  };
  store->BuySpecial(GameProductProvider::extraHeartProductDefinition, {this, completed});
}

// Treats every failure as a lack of diamonds, so callers should pass false only where that is the
// right message.
void StoreView::FinishPurchase(bool bought, const char* sound) {
  if (bought) return PlayInterfaceSound(sound);
  PresentToFewDiamondsPopup({this, &StoreView::ScrollToDiamondStore});
}

// Skips the popup and the affordability check, and ignores the result: a failed purchase shows
// nothing from here.
void StoreView::DirectBuyChest(int index) const {
  store->BuyChestProduct(index, *productProvider->ChestProducts.at(index), true);
}

// Compares addresses, so only the very object held by the provider is found; an equal copy gives
// -1. The search stops at the shorter of the product list and the definition table, so a returned
// index is valid in both.
int StoreView::GetIndexOfProduct(const ChestProduct& chestProduct) const {
  const auto& chests = productProvider->ChestProducts;
  const auto listed = std::min(std::ssize(chests), std::ssize(GameProductProvider::ChestPDefinition));
  for (std::ptrdiff_t index = 0; index < listed; ++index) {
    if (chests[index].get() == &chestProduct) return static_cast<int>(index);
  }
  return -1;
}

StoreView::Popup StoreView::PresentConfirmationPopupForProduct(const ProductContainer& product, bool canBeBought,
                                                               Callback<PopupView&> onConfirmation, Action onDismiss,
                                                               bool buyWithMoney) {
  PopupManager& popups = *GameManager::PopupManager();
  // The description starts empty and is filled by UpdateConfirmationPopupForProduct below, which
  // also serves later refreshes. It has to run after AddButton, because it looks the button up
  // among the popup's children.
  const Popup popup = popups.CreateTextPopup(LocalizedString("confirm_purchase"), "");
  popup->SetCloseButtonActions({popup, [] {
                                  PlayInterfaceSound(SoundNames::Popup_Close);
                                  HideCurrency();
                                }});
  popup->DismissTappingOutside = true;
  popups.ShowCurrency();
  // Hides the currency shown just above, then tells the caller. Confirming does not dismiss the
  // popup by itself; that is left to onConfirmation, which receives the popup for this.
  popup->SetOnDismiss({popups, [onDismiss] {
                         HideCurrency();
                         onDismiss();
                       }});

  const auto button = popup->AddButton(popups.reduceableAmountPopupButtonTemplate,
                                       {popup, [popup, onConfirmation] { onConfirmation(*popup); }});
  button->Host().SetName("PurchaseButton");
  button->titleLabel->SetText(LocalizedString("purchase"));
  // Prices in real money carry their currency in the text, so the icons are switched off.
  SetActive(button->amountIconImage, !buyWithMoney);
  SetActive(button->reducedAmountIconImage, !buyWithMoney);
  UpdateConfirmationPopupForProduct(*popup, product);
  button->SetCanBeBought(canBeBought);
  popup->PresentFrom(popups);
  return popup;
}

void StoreView::UpdateConfirmationPopupForProduct(const PopupView& popupView, const ProductContainer& product) {
  popupView.ContentView->Get<TitleDescriptionPopupContentView>()->descriptionLabel->SetText(
      ConfirmationQuestion(product));

  const auto button = popupView.Host().GetInChildren<ReduceableAmountPopupButton>();
  // A discount is recognised by the texts alone. With "80" now and "100" originally, the button
  // shows both; with equal texts it shows the single amount.
  const bool reduced = product.CostText() != product.OriginalCostText();
  button->SetIsPriceReduced(reduced);
  if (reduced) {
    button->newAmountLabel->SetText(product.CostText());
    button->oldAmountLabel->SetText(product.OriginalCostText());
  } else {
    button->amountLabel->SetText(product.CostText());
  }
  button->amountIconImage->SetSprite(product.CostImage());
}

void StoreView::PresentToFewDiamondsPopup(Action onConfirmation, Action onCancel) {
  GameManager::PopupManager()->PresentToFewResourcesPopup(std::move(onConfirmation), LocalizedString("gems_w"),
                                                          LocalizedString("gems_w_d"), std::move(onCancel));
}

void StoreView::PresentToFewGoldPopup(int goldMissing, Action onConfirmation, Action onNoDiamonds, Action onDismiss) {
  PopupManager& popups = *GameManager::PopupManager();
  const Popup popup = popups.CreateTextPopup(LocalizedString("gold_w"), LocalizedString("gold_w_d"));
  popup->DismissTappingOutside = true;
  popup->SetOnDismiss(std::move(onDismiss));

  const int diamonds = DiamondsForGold(goldMissing);
  // Runs from the second popup, by which time this one may be gone, hence the test. The caller
  // hears of it last, after the move to the diamond store has begun.
  const auto leaveForDiamonds = [this, popup, onNoDiamonds] {
    if (popup) popup->Dismiss();
    GoToDiamondStore();
    onNoDiamonds();
  };
  const bool affordable = GameManager::Player()->Diamonds >= diamonds;
  const auto buy = [=, this] {
    PlayInterfaceSound(SoundNames::UI_ButtonDown);
    // The button still answers a tap when diamonds are short. This popup then stays open beneath
    // the next one until the player agrees to leave for the diamond store.
    if (!affordable) return PresentToFewDiamondsPopup({this, leaveForDiamonds});
    const auto manager = GameManager::PlayerManager();
    manager->SubtractDiamonds(diamonds);
    AnalyticsEvents::SubtractDiamonds(diamonds, "Store");
    // The gold must be there before onConfirmation runs, since the caller's purchase spends it.
    manager->AddGold(goldMissing);
    events::GemPurchaseEvent::Track("Buy Missing Gold", diamonds);
    popup->Dismiss();
    onConfirmation();
    AnalyticsEvents::AddGold(goldMissing, "Store");
  };

  const auto button = popup->AddButton(popups.amountPopupButtonTemplate, {this, buy});
  button->Host().SetName("BuyNowButton");
  button->titleLabel->SetText(LocalizedString("buy_now"));
  button->amountLabel->SetText(std::to_string(diamonds));
  button->amountIconImage->SetSprite(GameManager::Model()->SpriteForName("menu-top-gem-icon"));
  button->SetCanBeBought(affordable);
  popup->PresentFrom(popups);
}

}  // namespace game
