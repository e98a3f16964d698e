#pragma once

#include "ui/buttons/amount_popup_button.h"

namespace game {

/// An amount button that can show an old and a new amount instead.
class ReduceableAmountPopupButton : public AmountPopupButton {
 public:
  void Bind(engine::Fields& fields) override;

  bool IsPriceReduced() const { return isPriceReduced; }
  void SetIsPriceReduced(bool value);

  engine::Ref<engine::Label> oldAmountLabel;
  engine::Ref<engine::Label> newAmountLabel;
  engine::Ref<engine::Image> reducedAmountIconImage;

 private:
  engine::Ref<engine::Label> ReducedPriceLabel() const override { return newAmountLabel; }

  engine::Ref<engine::Object> amountArea;
  engine::Ref<engine::Object> oldAmountArea;
  engine::Ref<engine::Object> newAmountArea;
  bool isPriceReduced = false;
};

}  // namespace game
