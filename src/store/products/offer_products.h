#pragma once

#include "store/products/money_product.h"

namespace game {

/// What a timed offer's popup sells. The popup has the texts and pictures.
class OfferProduct : public MoneyProduct {
 public:
  using MoneyProduct::MoneyProduct;

  std::string ProductName() const override { return ""; }
  OptionalText BonusText() const override { return ""; }
};

/// The starter pack.
class OfferAfterTutorialProduct : public OfferProduct {
 public:
  using OfferProduct::OfferProduct;
  /// A hero at once; the epic chest and diamonds, and the end of the offer, when the hero's popup closes.
  static void GiveRewards();
};

class OfferFirstHunterProduct : public OfferProduct {
 public:
  using OfferProduct::OfferProduct;
  /// Cards of the offered hero, and gold. Ends the offer.
  static void GiveRewards();
};

class OfferOpenAppProduct : public OfferProduct {
 public:
  using OfferProduct::OfferProduct;
  /// The giant chest, and gold. Ends the offer.
  static void GiveRewards();
};

class OfferLastTryProduct : public OfferProduct {
 public:
  using OfferProduct::OfferProduct;
};

}  // namespace game
