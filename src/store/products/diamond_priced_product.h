#pragma once

#include "store/products/product_container.h"

namespace game {

/// A product of the store's grids whose price in diamonds a deal can lower.
class DiamondPricedProduct : public ProductContainer {
 public:
  OptionalText BonusText() const override { return PercentLine("offer_off", ReducedDiamondCostPercent); }
  std::string CostText() const override { return std::to_string(DiamondCost); }
  std::string OriginalCostText() const override { return std::to_string(OriginalDiamondCost); }
  engine::Sprite CostImage() const override { return DiamondCostIcon; }

  bool IsPriceReduced() const { return DiamondCost < OriginalDiamondCost; }

  int OriginalDiamondCost = 0;
  int DiamondCost = 0;
  int ReducedDiamondCostPercent = 0;
  engine::Sprite DiamondCostIcon;
  /// The percentage of the last deal.
  OptionalText SpecialOfferPercentText;
};

}  // namespace game
