/*
 * Binds two labels and writes the given texts into them without looking up a localization key, so
 * callers pass text that is ready to show.
 */
#include "ui/popups/contents/title_description_popup_content_view.h"

#include "engine/scene/fields.h"

namespace game {

ENGINE_COMPONENT(TitleDescriptionPopupContentView);

void TitleDescriptionPopupContentView::Bind(engine::Fields& fields) {
  fields("titleLabel", titleLabel);
  fields("descriptionLabel", descriptionLabel);
}

void TitleDescriptionPopupContentView::Present(const std::string& title, const std::string& description) const {
  titleLabel->SetText(title);
  descriptionLabel->SetText(description);
}

}  // namespace game
