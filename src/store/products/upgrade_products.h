/*
 * Describes the upgrades sold for money. They share all behaviour and differ only in the name key,
 * while the amount and price belong to the product row.
 */
#pragma once

#include "store/products/money_product.h"

namespace game {

/// More hearts or energy, for money. The screen that sells one also grants it.
class UpgradeProduct : public MoneyProduct {
 public:
  std::string ProductName() const override;
  // Shows the row's plain amount, without its bonus.
  std::string OriginalRewardText() const override { return std::to_string(Row().amount); }
  // Empty rather than absent, so the label is kept but blank.
  OptionalText BonusText() const override { return ""; }

 protected:
  // Keeps the key as a pointer, so pass a string literal or another text that outlives the
  // product.
  UpgradeProduct(const ProductDefinition& row, const char* nameKey) : MoneyProduct(row), nameKey(nameKey) {}

 private:
  const char* nameKey;
};

class ExtraHeart : public UpgradeProduct {
 public:
  explicit ExtraHeart(const ProductDefinition& row) : UpgradeProduct(row, "shop_extra_heart") {}
};

class ExtraMaxEnergy : public UpgradeProduct {
 public:
  explicit ExtraMaxEnergy(const ProductDefinition& row) : UpgradeProduct(row, "energy_shop_extra_energy") {}
};

class SpecialEnergy : public UpgradeProduct {
 public:
  explicit SpecialEnergy(const ProductDefinition& row) : UpgradeProduct(row, "special_offer_extra_energy_title") {}
};

}  // namespace game
