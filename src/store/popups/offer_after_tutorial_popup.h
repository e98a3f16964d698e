#pragma once

#include "store/popups/offer_popup.h"

namespace game {

/// The starter pack: a hero, the epic chest and diamonds.
class OfferAfterTutorialPopup : public OfferPopup {
 public:
  OfferAfterTutorialPopup();
};

}  // namespace game
