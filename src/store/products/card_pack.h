#pragma once

#include "engine/core/enum.h"
#include "store/products/product_container.h"

namespace game {

enum class StoreCurrency { Gold, Diamonds };
ENGINE_ENUM(StoreCurrency, Gold, Diamonds)

/// One of the day's three packs: cards of one hero, or a gift of currency.
class CardPack : public ProductContainer {
 public:
  /// The `CardID` of a pack that holds its own currency in place of cards.
  static constexpr int CurrencyCardID = -1;

  std::string ProductName() const override;
  /// The same, with the number of cards.
  std::string ProductNameAmount() const;
  /// In gold that of the next card, in diamonds that of the whole pack.
  std::string CostText() const override;
  engine::Sprite CostImage() const override { return IsPricedInGold() ? GoldCostIcon : DiamondCostIcon; }

  bool HoldsCurrency() const { return CardID == CurrencyCardID; }
  bool IsPricedInGold() const { return Currency == StoreCurrency::Gold; }

  /// Its place in the player's `BoughtCardPacks`.
  int ID = 0;
  /// The hero; 0 on a day that has none for this pack.
  int CardID = 0;
  int Amount = 0;
  StoreCurrency Currency = StoreCurrency::Gold;
  /// Of the whole pack.
  int Cost = 0;
  engine::Sprite GoldCostIcon;
  engine::Sprite DiamondCostIcon;
};

}  // namespace game
