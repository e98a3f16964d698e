#pragma once

#include "engine/scene/component.h"
#include "model/shared.h"

namespace engine {
class Label;
}

namespace game {

class AmountPopupButton;
class CardPack;
class HeroPresenter;
class PopupView;

/// Sells a daily pack for gold: card by card, or whole while it is untouched. It closes when the pack is sold out.
class CardStorePopupContentView : public engine::Component {
 public:
  using Action = engine::Callback<>;

  void Bind(engine::Fields& fields) override;
  /// Adds its two buttons to the popup. A purchase is run only once there is the gold for it.
  void Present(PopupView& popupView, model::Shared<CardPack> cardPack, Action purchaseSingle, Action purchasePackage);

 private:
  struct Choice {
    engine::Ref<AmountPopupButton> button;
    Action purchase;
    int price = 0;
    bool affordable = false;
  };

  void AddChoice(Choice& choice, const char* name, int cards, int price, Action purchase);
  /// Also tells whether the player has the gold for it.
  static void ShowPrice(Choice& choice, int price);
  void Choose(const Choice& choice);
  void Refresh();

  engine::Ref<HeroPresenter> heroPresenter;
  engine::Ref<engine::Label> stockLabel;

  engine::Ref<PopupView> popup;
  model::Shared<CardPack> pack;
  Choice single;
  Choice whole;
};

}  // namespace game
