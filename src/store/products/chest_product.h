/*
 * Describes a chest sold for diamonds, with its name, text and icon from a shared definition and
 * the extra loot of a deal in its own members.
 */
#pragma once

#include "foundation/content/definition_records.h"
#include "model/shared.h"
#include "store/products/diamond_priced_product.h"

namespace game {

class ChestProduct : public DiamondPricedProduct {
 public:
  explicit ChestProduct(model::Shared<const ChestDefinition> definition) : Definition(std::move(definition)) {}

  std::string ProductName() const override { return Definition->name; }
  OptionalText DetailText() const override;
  // A default range stands for no bonus, so a change to either range alone marks the chest as
  // improved.
  bool IsRewardImproved() const override { return BonusGold != IntRange() || BonusCommonCards != IntRange(); }
  engine::Sprite ProductImage() const override { return Definition->Icon(); }

  model::Shared<const ChestDefinition> Definition;
  // What a deal adds to the roll
  IntRange BonusGold;
  IntRange BonusCommonCards;
};

}  // namespace game
