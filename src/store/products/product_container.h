#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.h"

namespace game {

/// What cells and popups need to draw a product. Products are never saved; deals change their members in place.
class ProductContainer {
 public:
  /// An absent text hides its label, and an empty one leaves it blank.
  using OptionalText = std::optional<std::string>;

  virtual ~ProductContainer() = default;

  /// A text key, or a finished text.
  virtual std::string ProductName() const = 0;
  /// The reward before a deal.
  virtual std::string OriginalRewardText() const { return ProductName(); }
  virtual OptionalText BonusText() const { return std::nullopt; }
  virtual OptionalText DetailText() const { return std::nullopt; }
  virtual std::string CostText() const = 0;
  /// The price before a deal.
  virtual std::string OriginalCostText() const { return CostText(); }
  virtual bool IsRewardImproved() const { return false; }
  virtual engine::Sprite ProductImage() const { return {}; }
  /// Null for what costs money.
  virtual engine::Sprite CostImage() const { return {}; }

  /// Above 0 for a pack that is had for watching advertisements.
  int NumberOfRvUses = 0;
  bool LargeCell = false;
  int ProductId = 0;

 protected:
  /// The green line for a percentage, when that is above 0.
  static OptionalText PercentLine(const char* key, int percent);
};

}  // namespace game
