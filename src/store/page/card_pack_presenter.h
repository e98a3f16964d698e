#pragma once

#include <map>

#include "board/stone_color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "model/fwd.h"
#include "model/shared.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace game {

class CardPack;
class ProgressBar;

/// The cell of one daily pack. It hides itself when the pack's hero is not owned or can rise no further.
class CardPackPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  model::Shared<CardPack> Pack() const { return pack; }
  /// Null for a gift.
  model::Shared<model::Hero> Hero() const { return hero; }

  void Present(model::Shared<CardPack> cardPack);
  void UpdateProgressBar();
  /// The price, and whether it is sold out.
  void UpdateCardPack() const;

  void PlayPurchaseAnimation() const;
  void AnimateCardIntroduction(float delay) const;

  engine::Ref<engine::Button> button;

 private:
  struct Colors {
    engine::Sprite background;
    engine::Sprite bar;

    void Bind(engine::Fields& fields);
  };

  void ShowColors() const;

  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Image> barImage;
  std::map<StoneColor, Colors> heroColors;
  engine::Ref<engine::Label> nameLabel;
  engine::Ref<engine::Label> cardAmountLabel;

  engine::Ref<engine::CanvasGroup> heroContainer;
  engine::Ref<engine::Image> heroIcon;
  engine::Ref<engine::Image> upgradeArrowIcon;
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<engine::Label> cardCountLabel;
  engine::Ref<engine::CanvasGroup> currencyContainer;

  engine::Ref<engine::CanvasGroup> purchase;
  engine::Ref<engine::Label> costLabel;
  engine::Ref<engine::Image> costIcon;
  engine::Ref<engine::CanvasGroup> alreadyPurchased;
  engine::Ref<engine::Label> purchasedLabel;

  model::Shared<CardPack> pack;
  model::Shared<model::Hero> hero;
};

}  // namespace game
