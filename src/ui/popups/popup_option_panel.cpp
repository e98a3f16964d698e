/*
 * Ties the parts of one option row to their field names and adds no behaviour; only the button's
 * icon is optional.
 */
#include "ui/popups/popup_option_panel.h"

#include "engine/scene/fields.h"

namespace game {

ENGINE_COMPONENT(PopupOptionPanel);

void PopupOptionPanel::Bind(engine::Fields& fields) {
  fields("icon", icon);
  fields("title", title);
  fields("description", description);
  fields("button", button);
  fields("buttonLabel", buttonLabel);
  fields.Optional("buttonIcon", buttonIcon);
}

}  // namespace game
