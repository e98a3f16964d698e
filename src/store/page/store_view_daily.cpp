/*
 * Handles the daily card packs and the free pouch on the store page. A tapped pack goes to
 * `OnCardPackSelected`, which answers with a message, claims it on the spot, or opens a popup.
 * Both popups lead to `BuyWholePack`, and the card shop also to `BuySingleCard`. A purchase the
 * store turns down there ends in `PresentCardPackRefused`. The pouch needs neither popup nor
 * payment: it is claimed and its chest opened in one tap.
 */
#include "effects/labels/floating_label_manager.h"
#include "flow/game_manager.h"
#include "flow/sound_names.h"
#include "foundation/core/utils.h"
#include "foundation/text/string_extensions.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "model/tutorial_progress.h"
#include "store/page/card_pack_presenter.h"
#include "store/page/card_packs_view.h"
#include "store/page/free_pouch_presenter.h"
#include "store/page/store_view.h"
#include "store/popups/card_store_popup_content_view.h"
#include "store/store.h"
#include "store/store_reports.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace game {

using StringExtensions::LocalizedString;

namespace {

void ShowMessage(const std::string& text) { GameManager::FloatingLabelManager()->ShowMessage(text); }

}  // namespace

void StoreView::ReloadCardPacks() {
  if (!productProvider) return;
  productProvider->LoadCardPacks();
  // The flag records the clock alone. Below the unlock level the section is hidden too, but the
  // flag stays false.
  cardPacksHidden = !DateTimeExtensions::IsValid(GameManager::CurrentUTCTime());
  const bool shown = !cardPacksHidden && GameManager::PlayerManager()->IsLevelCompleted(Config::UnlockCardPacksLevel);
  cardPacksView->SetVisible(shown);
  if (shown) cardPacksView->ReloadData();
}

// The order of the cases matters: a pack already bought must be caught before anything is sold or
// claimed. Packs that hold currency skip the popups, and a refused claim ends without a message.
void StoreView::OnCardPackSelected(CardPackPresenter& presenter) {
  const auto pack = presenter.Pack();
  if (store->DidBuyCardPack(*pack)) {
    ShowMessage(LocalizedString(pack->Cost != 0 ? "already_purchased" : "already_claimed"));
  } else if (pack->HoldsCurrency()) {
    if (!store->BuyCardPack(*pack)) return;
    presenter.PlayPurchaseAnimation();
    StoreReports::DailyGiftClaimed(*pack);
  } else if (pack->IsPricedInGold()) {
    PresentCardShopPopup(presenter);
  } else {
    ConfirmCardPack(presenter);
  }
}

void StoreView::ConfirmCardPack(CardPackPresenter& presenter) {
  const auto pack = presenter.Pack();
  const auto pointToDiamonds = [this] {
    ScrollToDiamondStore();
    ShowMessage(LocalizedString("gems_w"));
  };
  // Whether the player can pay is asked again on confirmation, since the balance may have changed
  // while the popup was open. The pack is the one read at the tap, whatever the presenter shows by
  // then.
  const auto confirmed = [this, &presenter, pack, pointToDiamonds](PopupView& popup) {
    GameManager::PopupManager()->HideCurrency();
    popup.Dismiss();
    if (store->CanBuyCardPack(*pack)) return BuyWholePack(presenter, *pack);
    PresentToFewDiamondsPopup({this, pointToDiamonds});
  };
  PresentConfirmationPopupForProduct(*pack, store->CanBuyCardPack(*pack), {presenter, confirmed});
}

void StoreView::PresentCardShopPopup(CardPackPresenter& presenter) {
  PopupManager& popups = *GameManager::PopupManager();
  // Also kept in the member, so that `PresentCardPackRefused` can close this popup later.
  const Popup popup = cardShopPopup = popups.autosizedPopupTemplate.Instantiate();
  popup->DismissTappingOutside = true;
  // Tied to the dismissal, so the currency display shown below goes away even when the player taps
  // outside.
  popup->SetOnDismiss({&popups, &PopupManager::HideCurrency});

  const auto pack = presenter.Pack();
  popup->AddContent(CardStoreTemplate)
      ->Present(*popup, pack, {presenter, [this, &presenter, pack] { BuySingleCard(presenter, *pack); }},
                {presenter, [this, &presenter, pack] { BuyWholePack(presenter, *pack); }});
  popups.ShowCurrency();
  popup->PresentFrom(popups);
}

void StoreView::BuyWholePack(CardPackPresenter& presenter, const CardPack& pack) {
  if (!store->BuyCardPack(pack)) return PresentCardPackRefused();
  PlayInterfaceSound(SoundNames::UI_GemsPurchased);
  presenter.PlayPurchaseAnimation();
  StoreReports::DailyCardsBought(pack, pack.Amount, pack.Cost);
}

void StoreView::BuySingleCard(CardPackPresenter& presenter, const CardPack& pack) {
  // Read before the purchase, so the report carries the price asked for this card, whatever
  // `BuyCard` does to the next one.
  const int price = store->GetCardCost(pack);
  if (store->BuyCard(pack)) {
    PlayInterfaceSound(SoundNames::UI_GemsPurchased);
    StoreReports::DailyCardsBought(pack, 1, price);
  } else {
    PresentCardPackRefused();
  }
  // Runs after a refusal as well as after a purchase.
  presenter.UpdateCardPack();
}

void StoreView::PresentCardPackRefused() {
  const auto leave = [this] {
    // A refusal can also come by way of the confirmation popup, with no card shop open.
    if (cardShopPopup) cardShopPopup->Dismiss();
    ScrollToDiamondStore();
  };
  PresentToFewDiamondsPopup({this, leave});
}

void StoreView::ReloadFreePouch() const {
  SetActive(freePouchPresenter, GameManager::Tutorial()->DailyCardPacksIntroduced());
  freePouchPresenter->SetState(GameManager::Player()->FreePouch->CurrentStatus());
}

void StoreView::OnFreePouchSelected() const {
  const auto pouch = GameManager::Player()->FreePouch;
  if (!pouch->CanBeOpened()) return ShowMessage(Utils::FormatCountdownFullTime(pouch->SecondsTillOpening()));

  // This pouch grows with the team's level, not with the island that `Claim` goes by.
  pouch->Claim();
  freePouchPresenter->SetState(pouch->CurrentStatus());
  // Chest IDs must run on without gaps, one for each team level: level 1 opens `FirstPouchChestID`
  // itself, level 3 the ID two above it.
  const auto chest = GameManager::ChestWithID(Config::FirstPouchChestID + GameManager::Team()->Level - 1);
  if (const auto result = GameManager::PlayerManager()->OpenChest(chest)) StoreReports::PouchOpened(*result);
}

}  // namespace game
