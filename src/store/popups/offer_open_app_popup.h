#pragma once

#include "store/popups/offer_popup.h"

namespace game {

/// The offer that greets a returning player: the giant chest and gold.
class OfferOpenAppPopup : public OfferPopup {
 public:
  OfferOpenAppPopup();
};

}  // namespace game
