#include "store/popups/card_store_popup_content_view.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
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
  popup = popupView;
  pack = std::move(cardPack);
  AddChoice(single, "BuyCardButton", 1, std::move(purchaseSingle));
  AddChoice(whole, "BuyPackButton", pack->Amount, std::move(purchasePackage));
  Refresh();
}

void CardStorePopupContentView::AddChoice(Choice& choice, const char* name, int cards, Action purchase) {
  choice.purchase = std::move(purchase);
  choice.button = popup->AddButton(GameManager::PopupManager()->amountPopupButtonTemplate,
                                   {this, [this, &choice] { Choose(choice); }});
  choice.button->Host().SetName(name);
  choice.button->titleLabel->SetText(LocalizedFormat("buy_x", cards));
  choice.button->amountIconImage->SetSprite(pack->CostImage());
}

void CardStorePopupContentView::Refresh() {
  const auto store = GameManager::Store();
  const int bought = store->CardsBought(*pack);
  stockLabel->SetText(LocalizedFormat("cards_left", pack->Amount - bought));
  if (store->DidBuyCardPack(*pack)) return popup->Dismiss();

  const auto player = GameManager::Player();
  whole.button->SetLooksEnabled(bought == 0);
  single.price = store->GetCardCost(*pack);
  whole.price = pack->Cost;
  for (const Choice* choice : {&single, &whole}) {
    choice->button->amountLabel->SetText(std::to_string(choice->price));
    choice->button->SetCanBeBought(player->Gold >= choice->price);
  }
  heroPresenter->PresentHero(player->OwnedHeroWithIdentifier(pack->CardID), true, false);
}

void CardStorePopupContentView::Choose(const Choice& choice) {
  if (!choice.button->LooksEnabled()) return;
  const auto buy = [this, &choice] {
    choice.purchase();
    Refresh();
  };
  const int goldMissing = choice.price - GameManager::Player()->Gold;
  if (goldMissing <= 0) return buy();

  const auto button = choice.button->button;
  button->SetInteractable(false);
  StoreView::Find()->PresentToFewGoldPopup(goldMissing, {this, buy}, {this, [this] { popup->Dismiss(); }},
                                           {this, [button] { button->SetInteractable(true); }});
}

}  // namespace game
