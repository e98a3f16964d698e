#pragma once

#include "ui/buttons/price_popup_button.h"

namespace game {

/// A title over an amount and its currency.
class AmountPopupButton : public PricePopupButton {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Label> titleLabel;
  engine::Ref<engine::Label> amountLabel;
  engine::Ref<engine::Image> amountIconImage;

 private:
  engine::Label& PriceLabel() const override { return *amountLabel; }
};

}  // namespace game
