#include "ui/buttons/price_popup_button.h"

#include "foundation/config/colors.h"

namespace game {

using namespace engine;

void PricePopupButton::SetCanBeBought(bool value) {
  canBeBought = value;
  PriceLabel().SetColor(value ? Color::White() : Colors::AmountRed);
  if (const Ref<Label> reduced = ReducedPriceLabel())
    reduced->SetColor(value ? Colors::AmountSpecialOffer : Colors::AmountRed);
}

}  // namespace game
