#pragma once

#include "store/products/diamond_priced_product.h"

namespace game {

/// Gold for diamonds; or, when it costs none, for an advertisement.
class GoldPack : public DiamondPricedProduct {
 public:
  std::string ProductName() const override;
  std::string OriginalRewardText() const override { return std::to_string(OriginalEarnedGold); }
  OptionalText BonusText() const override;
  bool IsRewardImproved() const override { return EarnedGold != OriginalEarnedGold; }
  engine::Sprite ProductImage() const override { return GoldPackIcon; }

  int OriginalEarnedGold = 0;
  int EarnedGold = 0;
  int BonusEarnedGoldPercent = 0;
  engine::Sprite GoldPackIcon;
};

}  // namespace game
