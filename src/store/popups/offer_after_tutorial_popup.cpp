/*
 * Sets up the shared offer popup for the starter pack: its product row, an 80 percent discount, 48
 * hours, and the Player members that track this offer.
 */
#include "store/popups/offer_after_tutorial_popup.h"

#include "model/player.h"
#include "store/game_product_provider.h"

namespace game {

using model::Player;

ENGINE_COMPONENT(OfferAfterTutorialPopup);

OfferAfterTutorialPopup::OfferAfterTutorialPopup()
    : OfferPopup({.row = GameProductProvider::offerAfterTutorialProductDefinition,
                  .discountPercentage = 80,
                  .hours = 48,
                  .deadline = &Player::timeForStarterPack,
                  .running = &Player::starterPackTimeGoing,
                  .timesShown = &Player::timesShowedStarterPackPopup}) {}

}  // namespace game
