/*
 * Sets the terms of a 24-hour, 55 percent offer and leaves all behaviour to the base popup. It
 * counts no showings, as timesShown stays null.
 */
#include "store/popups/offer_open_app_popup.h"

#include "model/player.h"
#include "store/game_product_provider.h"

namespace game {

using model::Player;

ENGINE_COMPONENT(OfferOpenAppPopup);

OfferOpenAppPopup::OfferOpenAppPopup()
    : OfferPopup({.row = GameProductProvider::offerOpenAppProductDefinition,
                  .discountPercentage = 55,
                  .hours = 24,
                  .deadline = &Player::timeForOpenAppPopup,
                  .running = &Player::openAppTimeGoing}) {}

}  // namespace game
