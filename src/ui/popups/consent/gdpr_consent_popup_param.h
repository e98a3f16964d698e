#pragma once

#include "model/player.h"

namespace game {

/// The three privacy consents, as a value.
class GdprConsentPopupParam {
 public:
  using Status = model::Player::GdprConsentStatus;

  static Status ToPlayerStatus(bool consent) { return consent ? Status::Accepted : Status::Refused; }

  GdprConsentPopupParam() = default;
  GdprConsentPopupParam(bool consentAds, bool consentOffers, bool outsideAds)
      : ads(consentAds), offers(consentOffers), outsideAds(outsideAds) {}

  bool Ads() const { return ads; }
  bool Offers() const { return offers; }
  bool OutsideAds() const { return outsideAds; }

  Status PlayerStatusAds() const { return ToPlayerStatus(ads); }
  Status PlayerStatusOffers() const { return ToPlayerStatus(offers); }
  Status PlayerStatusOutsideAds() const { return ToPlayerStatus(outsideAds); }

  bool operator==(const GdprConsentPopupParam&) const = default;
  int GetHashCode() const { return ads | offers << 1 | outsideAds << 2; }

 private:
  bool ads = false;
  bool offers = false;
  bool outsideAds = false;
};

}  // namespace game
