/*
 * Binds the labels and icon over the inherited button; SetCanBeBought tints amountLabel, which it
 * reaches through PriceLabel.
 */
#include "ui/buttons/amount_popup_button.h"

#include "engine/scene/fields.h"

namespace game {

ENGINE_COMPONENT(AmountPopupButton);

void AmountPopupButton::Bind(engine::Fields& fields) {
  PopupButton::Bind(fields);
  fields("titleLabel", titleLabel);
  fields("amountLabel", amountLabel);
  fields("amountIconImage", amountIconImage);
}

}  // namespace game
