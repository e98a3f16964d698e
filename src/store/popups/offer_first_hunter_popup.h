#pragma once

#include <map>
#include <vector>

#include "board/stone_color.h"
#include "engine/ui/image.h"
#include "store/popups/offer_popup.h"

namespace game {

/// Enough cards and gold to evolve one of the player's heroes.
class OfferFirstHunterPopup : public OfferPopup {
 public:
  OfferFirstHunterPopup();

  void Bind(engine::Fields& fields) override;
  void Present(const engine::Ref<PopupView>& popupView) override;

 protected:
  /// The product's own price text.
  std::string Price() const override;

 private:
  using Images = std::vector<engine::Ref<engine::Image>>;
  using SpritesByColor = std::map<StoneColor, engine::Sprite>;

  engine::Ref<engine::Label> descriptionText;
  engine::Ref<engine::Label> huntersCardsText;
  // One of each for every card of the fan
  Images huntersIcon;
  Images cardsBackground;
  Images namesBackground;
  std::vector<engine::Ref<engine::Label>> hunterNameText;

  SpritesByColor listOfCardBackgrounds;
  SpritesByColor listOfNameBackgrounds;
};

}  // namespace game
