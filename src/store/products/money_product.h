#pragma once

#include "store/product_definition.h"
#include "store/products/product_container.h"

namespace game {

/// A product that costs money.
class MoneyProduct : public ProductContainer {
 public:
  /// The row must be one of the product table's.
  explicit MoneyProduct(const ProductDefinition& row) : row(&row) {}

  const ProductDefinition& Row() const { return *row; }
  bool HasPrice() const { return !PriceText.empty(); }
  std::string CostText() const override { return PriceText; }

  std::string PriceText;

 private:
  const ProductDefinition* row;
};

}  // namespace game
