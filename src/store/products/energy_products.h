/*
 * Describes the two energy products, which differ only in name key and price. The prices are the
 * same Config values that the store charges, so the shown and the paid price agree.
 */
#pragma once

#include "foundation/config/config.h"
#include "store/products/product_container.h"

namespace game {

/// Energy at a fixed price in diamonds.
class EnergyProduct : public ProductContainer {
 public:
  std::string ProductName() const override;
  // Empty rather than absent, so the label stays in place but blank.
  OptionalText BonusText() const override { return ""; }
  OptionalText DetailText() const override { return ""; }
  std::string CostText() const override { return std::to_string(diamonds); }
  engine::Sprite CostImage() const override { return DiamondCostIcon; }

  engine::Sprite DiamondCostIcon;

 protected:
  // Only the pointer is kept, so the key must outlive the product; string literals do.
  EnergyProduct(const char* nameKey, int diamonds) : nameKey(nameKey), diamonds(diamonds) {}

 private:
  const char* nameKey;
  int diamonds;
};

class RefillEnergy : public EnergyProduct {
 public:
  RefillEnergy() : EnergyProduct("energy_refill", Config::EnergyRefillGemCost) {}
};

class InfiniteEnergy : public EnergyProduct {
 public:
  InfiniteEnergy() : EnergyProduct("energy_infinite", Config::EnergyInfiniteGemCost) {}
};

}  // namespace game
