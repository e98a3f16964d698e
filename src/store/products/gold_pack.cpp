/*
 * Builds the name from the gold after any deal, and joins the gold bonus and the price cut into
 * one text.
 */
#include "store/products/gold_pack.h"

#include "foundation/text/string_extensions.h"

namespace game {

std::string GoldPack::ProductName() const { return StringExtensions::LocalizedFormat("gold_amount", EarnedGold); }

ProductContainer::OptionalText GoldPack::BonusText() const {
  const OptionalText bonus = PercentLine("offer_free", BonusEarnedGoldPercent);
  const OptionalText discount = DiamondPricedProduct::BonusText();
  // With both percentages above 0 the bonus comes first and the discount on a second line; with
  // neither, the result is absent.
  if (bonus && discount) return *bonus + "\n" + *discount;
  return bonus ? bonus : discount;
}

}  // namespace game
