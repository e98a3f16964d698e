/*
 * Shows either the normal price with its icon, or the old and new prices with the special icon.
 */
#include "ui/buttons/small_price_popup_button.h"

#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(SmallPricePopupButton);

void SmallPricePopupButton::Bind(Fields& fields) {
  PopupButton::Bind(fields);
  fields("smallTitleLabel", smallTitleLabel);
  fields("normalPriceLabel", normalPriceLabel);
  fields("oldPriceLabel", oldPriceLabel);
  fields("newPriceLabel", newPriceLabel);
  fields("currencyIcon", currencyIcon);
  fields("currencyIconSpecial", currencyIconSpecial);
}

// Leaves texts and colours alone. Until the first call the template decides what is visible,
// although IsPriceReduced already answers false.
void SmallPricePopupButton::SetIsPriceReduced(bool value) {
  isPriceReduced = value;
  SetActive(normalPriceLabel, !value);
  SetActive(currencyIcon, !value);
  SetActive(oldPriceLabel, value);
  SetActive(newPriceLabel, value);
  SetActive(currencyIconSpecial, value);
}

}  // namespace game
