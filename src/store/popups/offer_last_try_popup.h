#pragma once

#include "store/popups/offer_popup.h"

namespace game {

/// The offer after a lost battle. It has no reward to grant, so its button takes no money and only says so.
class OfferLastTryPopup : public OfferPopup {
 public:
  OfferLastTryPopup();

  /// What its presenter reports when the popup closes.
  bool Accepted = false;

 private:
  bool CanStart() const override;
  void End() const override;
  void Buy() override;
};

}  // namespace game
