/*
 * Binds the small title, price and icon over the inherited button.
 */
#include "ui/buttons/small_title_popup_button.h"

#include "engine/scene/fields.h"

namespace game {

ENGINE_COMPONENT(SmallTitlePopupButton);

void SmallTitlePopupButton::Bind(engine::Fields& fields) {
  PopupButton::Bind(fields);
  fields("smallTitleLabel", smallTitleLabel);
  fields("titleLabel", titleLabel);
  fields("currencyIcon", currencyIcon);
  // Null when the template has none, so check it before use.
  fields.Optional("textFullButton", textFullButton);
}

}  // namespace game
