/*
 * Adds a reduced price to the amount button by swapping whole areas of the layout.
 */
#include "ui/buttons/reduceable_amount_popup_button.h"

#include "engine/scene/fields.h"

namespace game {

ENGINE_COMPONENT(ReduceableAmountPopupButton);

void ReduceableAmountPopupButton::Bind(engine::Fields& fields) {
  AmountPopupButton::Bind(fields);
  fields("oldAmountLabel", oldAmountLabel);
  fields("newAmountLabel", newAmountLabel);
  fields("reducedAmountIconImage", reducedAmountIconImage);
  fields("amountArea", amountArea);
  fields("oldAmountArea", oldAmountArea);
  fields("newAmountArea", newAmountArea);
}

// Switches only what is visible. SetCanBeBought tints both amountLabel and newAmountLabel
// whichever is showing, so the two setters can be called in either order.
void ReduceableAmountPopupButton::SetIsPriceReduced(bool value) {
  isPriceReduced = value;
  amountArea->SetActive(!value);
  oldAmountArea->SetActive(value);
  newAmountArea->SetActive(value);
}

}  // namespace game
