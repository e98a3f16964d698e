/*
 * Adds one public layout element to the base's title and description, and binds it after the
 * base's own fields.
 */
#include "ui/popups/contents/title_description_height_popup_content_view.h"

#include "engine/scene/fields.h"

namespace game {

ENGINE_COMPONENT(TitleDescriptionHeightPopupContentView);

void TitleDescriptionHeightPopupContentView::Bind(engine::Fields& fields) {
  TitleDescriptionPopupContentView::Bind(fields);
  fields("descriptionLayout", descriptionLayout);
}

}  // namespace game
