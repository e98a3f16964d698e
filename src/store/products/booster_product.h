/*
 * Describes a pack of boosters sold for diamonds, taking its name, text and picture from a shared
 * definition and its amounts from its own members.
 */
#pragma once

#include "foundation/content/definition_records.h"
#include "model/shared.h"
#include "store/products/diamond_priced_product.h"

namespace game {

class BoosterProduct : public DiamondPricedProduct {
 public:
  explicit BoosterProduct(model::Shared<const BoosterProductPackDefinition> definition)
      : Definition(std::move(definition)) {}

  std::string ProductName() const override { return Definition->name; }
  OptionalText DetailText() const override;
  // Both amounts start at 0, so a new product counts as unimproved; 3 raised to 5 counts as
  // improved.
  bool IsRewardImproved() const override { return Amount != OriginalAmount; }
  engine::Sprite ProductImage() const override { return Definition->icon; }

  model::Shared<const BoosterProductPackDefinition> Definition;
  /// Of each of the pack's boosters.
  int Amount = 0;
  // The amount before a deal; set it together with Amount.
  int OriginalAmount = 0;
};

}  // namespace game
