/*
 * Gives the label a localization key, not a finished text.
 */
#include "ui/popups/contents/news_popup_content_view.h"

#include "engine/scene/fields.h"
#include "foundation/text/local_text.h"

namespace game {

ENGINE_COMPONENT(NewsPopupContentView);

void NewsPopupContentView::Bind(engine::Fields& fields) { fields("_NewsLabel", _NewsLabel); }

void NewsPopupContentView::Present(const engine::Ref<PopupView>& /*popup*/, const std::string& newsLocalKey) {
  _NewsLabel->SetKey(newsLocalKey);
}

}  // namespace game
