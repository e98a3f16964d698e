/*
 * Offers a card pack through two buttons, one for a single card and one for the whole pack.
 * Present creates both and Refresh then sets their state from the number of cards bought so far. A
 * tap goes to Choose, which buys at once or first sends the player through the popup for missing
 * gold; after a purchase Refresh runs again and closes the popup once nothing is left.
 */
#include "store/popups/card_store_popup_content_view.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/hero_presenter.h"
#include "model/player.h"
#include "store/page/store_view.h"
#include "store/store.h"
#include "ui/buttons/amount_popup_button.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace game {

using StringExtensions::LocalizedFormat;

ENGINE_COMPONENT(CardStorePopupContentView);

void CardStorePopupContentView::Bind(engine::Fields& fields) {
  fields("heroPresenter", heroPresenter);
  fields("stockLabel", stockLabel);
}

void CardStorePopupContentView::Present(PopupView& popupView, model::Shared<CardPack> cardPack, Action purchaseSingle,
                                        Action purchasePackage) {
  // Both must be set first: AddChoice puts its button on this popup, and Refresh reads the pack.
  popup = popupView;
  pack = std::move(cardPack);
  AddChoice(single, "BuyCardButton", 1, GameManager::Store()->GetCardCost(*pack), std::move(purchaseSingle));
  AddChoice(whole, "BuyPackButton", pack->Amount, pack->Cost, std::move(purchasePackage));
  Refresh();
}

void CardStorePopupContentView::AddChoice(Choice& choice, const char* name, int cards, int price, Action purchase) {
  choice.purchase = std::move(purchase);
  // The choice is captured by reference, so a tap sees its latest price and affordability. This
  // holds because both choices are members of this component.
  choice.button = popup->AddButton(GameManager::PopupManager()->amountPopupButtonTemplate,
                                   {this, [this, &choice] { Choose(choice); }});
  choice.button->Host().SetName(name);
  choice.button->titleLabel->SetText(LocalizedFormat("buy_x", cards));
  choice.button->amountIconImage->SetSprite(ContentManager::GetSprite("menu-top-coin-icon"));
  ShowPrice(choice, price);
}

void CardStorePopupContentView::ShowPrice(Choice& choice, int price) {
  choice.price = price;
  choice.affordable = GameManager::Player()->Gold >= price;
  choice.button->amountLabel->SetText(std::to_string(price));
  choice.button->SetCanBeBought(choice.affordable);
}

void CardStorePopupContentView::Refresh() {
  const auto store = GameManager::Store();
  const int bought = store->CardsBought(*pack);
  // One bought card rules out the whole pack. With 10 cards and 3 bought, that button looks
  // disabled and the label says 7 are left; at 10 both look disabled and the popup closes.
  if (bought > 0) whole.button->SetLooksEnabled(false);
  if (bought >= pack->Amount) {
    single.button->SetLooksEnabled(false);
    stockLabel->SetText(LocalizedFormat("cards_left", 0));
    return popup->Dismiss();
  }

  stockLabel->SetText(LocalizedFormat("cards_left", pack->Amount - bought));
  ShowPrice(single, store->GetCardCost(*pack));
  // The whole pack keeps the affordability it had when the popup opened.
  whole.button->SetCanBeBought(whole.affordable);
  heroPresenter->PresentHero(GameManager::Player()->OwnedHeroWithIdentifier(pack->CardID), true, false);
}

void CardStorePopupContentView::Choose(const Choice& choice) {
  // The button may look disabled and still receive taps, so the look decides here.
  if (!choice.button->LooksEnabled()) return;
  const auto buy = [this, &choice] {
    choice.purchase();
    Refresh();
  };
  if (choice.affordable) return buy();

  const auto button = choice.button->button;
  button->SetInteractable(false);
  // Asks for the shortfall only: at a price of 500 with 320 gold, 180. Once that gold is added,
  // the same purchase runs. Leaving for diamonds closes this popup, and dismissing the gold popup
  // unlocks the button, which was locked to keep a second one from opening.
  StoreView::Find()->PresentToFewGoldPopup(choice.price - GameManager::Player()->Gold, {this, buy},
                                           {this, [this] { popup->Dismiss(); }},
                                           {this, [button] { button->SetInteractable(true); }});
}

}  // namespace game
