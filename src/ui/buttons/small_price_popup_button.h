#pragma once

#include "ui/buttons/price_popup_button.h"

namespace game {

/// A small title over a price, or over an old and a new price.
class SmallPricePopupButton : public PricePopupButton {
 public:
  void Bind(engine::Fields& fields) override;

  bool IsPriceReduced() const { return isPriceReduced; }
  void SetIsPriceReduced(bool value);

  engine::Ref<engine::Label> smallTitleLabel;
  engine::Ref<engine::Label> normalPriceLabel;
  engine::Ref<engine::Label> oldPriceLabel;
  engine::Ref<engine::Label> newPriceLabel;
  engine::Ref<engine::Image> currencyIcon;
  engine::Ref<engine::Image> currencyIconSpecial;

 private:
  engine::Label& PriceLabel() const override { return *normalPriceLabel; }
  engine::Ref<engine::Label> ReducedPriceLabel() const override { return newPriceLabel; }

  bool isPriceReduced = false;
};

}  // namespace game
