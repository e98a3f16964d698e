#include "ui/buttons/price_popup_button.h"

#include "engine/text/label.h"
#include "foundation/config/colors.h"

namespace game {

using namespace engine;

namespace {

/// Round a price that the player cannot pay, so that its pale red stands off the button's face.
constexpr Color UnaffordableOutline = Color::Bytes(74, 10, 18);

void Tint(Label& label, Color color, bool affordable, std::optional<Color>& outline) {
  if (!outline) outline = label.Style().outlineColor;
  label.SetColor(color);
  label.SetOutlineColor(affordable ? *outline : UnaffordableOutline);
}

}  // namespace

void PricePopupButton::SetCanBeBought(bool value) {
  canBeBought = value;
  Tint(PriceLabel(), value ? Color::White() : Colors::AmountRed, value, priceOutline);
  if (const Ref<Label> reduced = ReducedPriceLabel())
    Tint(*reduced, value ? Colors::AmountSpecialOffer : Colors::AmountRed, value, reducedOutline);
}

}  // namespace game
