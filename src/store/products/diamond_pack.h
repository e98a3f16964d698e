#pragma once

#include "store/products/money_product.h"

namespace game {

/// Diamonds for money or for an advertisement. A special offer borrows the price of an empty one.
class DiamondPack : public MoneyProduct {
 public:
  using MoneyProduct::MoneyProduct;

  std::string ProductName() const override;
  std::string OriginalRewardText() const override { return std::to_string(OriginalEarnedDiamonds); }
  OptionalText BonusText() const override { return PercentLine("offer_free", BonusEarnedDiamondsPercent); }
  bool IsRewardImproved() const override { return SpecialOfferAdditionalDiamonds > 0; }
  engine::Sprite ProductImage() const override { return DiamondPackIcon; }

  /// What `OriginalEarnedDiamonds` returns to when a deal ends.
  int OriginalEarnedDiamondsWithoutSpecialOffer = 0;
  int OriginalEarnedDiamonds = 0;
  /// With the bonus and any deal.
  int EarnedDiamonds = 0;
  int SpecialOfferAdditionalDiamonds = 0;
  int BonusEarnedDiamondsPercent = 0;
  engine::Sprite DiamondPackIcon;
  /// The percentage of the last deal.
  OptionalText SpecialOfferPercentText;
};

}  // namespace game
