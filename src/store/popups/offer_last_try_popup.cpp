/*
 * Sets the terms of a 24-hour, 50 percent offer and replaces the parts of the base popup that do
 * not fit it. The offer has no running flag in its terms, so it overrides both the start check and
 * the ending to use the player's lastTryTimeEnded instead. Once that is set, a cleared deadline
 * cannot start the offer again.
 */
#include "store/popups/offer_last_try_popup.h"

#include "flow/game_manager.h"
#include "flow/sound_names.h"
#include "model/player.h"
#include "store/checkout.h"
#include "store/game_product_provider.h"
#include "ui/interface_sound.h"

namespace game {

using model::Player;

ENGINE_COMPONENT(OfferLastTryPopup);

OfferLastTryPopup::OfferLastTryPopup()
    : OfferPopup({.row = GameProductProvider::offerLastTryProductDefinition,
                  .discountPercentage = 50,
                  .hours = 24,
                  .deadline = &Player::timeForLastTryPopup,
                  .timesShown = &Player::timesShowedLastTryPopup}) {}

bool OfferLastTryPopup::CanStart() const { return !GameManager::Player()->lastTryTimeEnded; }

void OfferLastTryPopup::End() const { GameManager::Player()->lastTryTimeEnded = true; }

// Never reaches the store, so the button stays enabled and the popup stays open.
void OfferLastTryPopup::Buy() {
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
  Checkout::SayUnavailable();
}

}  // namespace game
