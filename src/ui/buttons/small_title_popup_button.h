#pragma once

#include "ui/buttons/price_popup_button.h"

namespace game {

/// A small title over a price, or one text over the whole button.
class SmallTitlePopupButton : public PricePopupButton {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Label> smallTitleLabel;
  /// The price.
  engine::Ref<engine::Label> titleLabel;
  /// Inactive at first.
  engine::Ref<engine::Image> currencyIcon;
  /// Inactive at first.
  engine::Ref<engine::Label> textFullButton;
  bool isDiamond = false;

 private:
  engine::Label& PriceLabel() const override { return *titleLabel; }
};

}  // namespace game
