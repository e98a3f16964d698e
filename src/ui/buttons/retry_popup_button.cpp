/*
 * Binds the two labels beside the inherited button; their texts are set through the public
 * references.
 */
#include "ui/buttons/retry_popup_button.h"

#include "engine/scene/fields.h"

namespace game {

ENGINE_COMPONENT(RetryPopupButton);

void RetryPopupButton::Bind(engine::Fields& fields) {
  PopupButton::Bind(fields);
  fields("retryLabel", retryLabel);
  fields("energyLabel", energyLabel);
}

}  // namespace game
