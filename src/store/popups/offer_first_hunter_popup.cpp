/*
 * Sets up the shared offer popup for one hunter, with a 25 percent discount and 24 hours, and
 * dresses it for the hero named by the player's idOfHunterToShowOffer. Present lets the base class
 * do its part, then fills in the name, avatar and the backgrounds in the hero's colour.
 */
#include "store/popups/offer_first_hunter_popup.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "flow/game_manager.h"
#include "foundation/text/string_extensions.h"
#include "model/hero.h"
#include "model/player.h"
#include "store/game_product_provider.h"
#include "store/store.h"

namespace game {

using model::Player;

ENGINE_COMPONENT(OfferFirstHunterPopup);

OfferFirstHunterPopup::OfferFirstHunterPopup()
    : OfferPopup({.row = GameProductProvider::offerFirstHunterProductDefinition,
                  .discountPercentage = 25,
                  .hours = 24,
                  .deadline = &Player::timeForFirstHunterPack,
                  .running = &Player::firstHunterPackTimeGoing,
                  .timesShown = &Player::timesShowedFirstHunterPackPopup}) {}

void OfferFirstHunterPopup::Bind(engine::Fields& fields) {
  // Connects the fields of the base popup as well, which this override would otherwise leave
  // unbound.
  OfferPopup::Bind(fields);
  fields("descriptionText", descriptionText);
  fields("huntersCardsText", huntersCardsText);
  fields("huntersIcon", huntersIcon);
  fields("cardsBackground", cardsBackground);
  fields("namesBackground", namesBackground);
  fields("hunterNameText", hunterNameText);
  fields("listOfCardBackgrounds", listOfCardBackgrounds);
  fields("listOfNameBackgrounds", listOfNameBackgrounds);
}

std::string OfferFirstHunterPopup::Price() const {
  // Before the store page has built its products the table row gives the same text.
  const auto& product = GameManager::Store()->Provider()->FirstHunterProduct;
  return product ? product->CostText() : OfferPopup::Price();
}

void OfferFirstHunterPopup::Present(const engine::Ref<PopupView>& popupView) {
  OfferPopup::Present(popupView);
  const auto player = GameManager::Player();
  // The id must belong to a hero the lookup can find, as the result is used without a test.
  const auto hero = player->OwnedHeroWithIdentifier(player->idOfHunterToShowOffer);
  const std::string name = StringExtensions::LocalizedString(hero->Definition()->name);
  descriptionText->SetText(StringExtensions::LocalizedFormat("evolve_hunter_to_lvl5", name));
  huntersCardsText->SetText(StringExtensions::LocalizedFormat("hunter_cards", name));
  for (const auto& label : hunterNameText) label->SetText(name);
  for (const auto& icon : huntersIcon) icon->SetSprite(hero->GetAvatar(0));

  // A colour without a sprite in the table leaves the images as they were; the test also keeps
  // at() from throwing.
  const auto paint = [color = hero->Definition()->color](const Images& images, const SpritesByColor& sprites) {
    if (!sprites.contains(color)) return;
    for (const auto& image : images) image->SetSprite(sprites.at(color));
  };
  paint(cardsBackground, listOfCardBackgrounds);
  paint(namesBackground, listOfNameBackgrounds);
}

}  // namespace game
