/*
 * Carries the three consents between the popup and the player model, as flags that can be
 * compared, hashed and turned into the player's status values.
 */
#pragma once

#include "model/player.h"

namespace game {

/// The three privacy consents, as a value.
class GdprConsentPopupParam {
 public:
  using Status = model::Player::GdprConsentStatus;

  // A consent that is off becomes Refused, so a default-made value reads as three refusals.
  static Status ToPlayerStatus(bool consent) { return consent ? Status::Accepted : Status::Refused; }

  GdprConsentPopupParam() = default;
  // Three bools in a row: the compiler can't notice a swapped order.
  GdprConsentPopupParam(bool consentAds, bool consentOffers, bool outsideAds)
      : m_ads(consentAds), m_offers(consentOffers), m_outsideAds(outsideAds) {}

  bool Ads() const { return m_ads; }
  bool Offers() const { return m_offers; }
  bool OutsideAds() const { return m_outsideAds; }

  Status PlayerStatusAds() const { return ToPlayerStatus(m_ads); }
  Status PlayerStatusOffers() const { return ToPlayerStatus(m_offers); }
  Status PlayerStatusOutsideAds() const { return ToPlayerStatus(m_outsideAds); }

  bool operator==(const GdprConsentPopupParam&) const = default;
  // One bit for each consent, so the eight combinations get different values from 0 to 7. Ads and
  // outside ads without offers give 1 + 4 = 5.
  int GetHashCode() const { return m_ads | m_offers << 1 | m_outsideAds << 2; }

 private:
  bool m_ads = false;
  bool m_offers = false;
  bool m_outsideAds = false;
};

}  // namespace game
