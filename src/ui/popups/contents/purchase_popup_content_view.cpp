#include "ui/popups/contents/purchase_popup_content_view.h"

#include "engine/scene/fields.h"

namespace game {

ENGINE_COMPONENT(PurchasePopupContentView);

void PurchasePopupContentView::Bind(engine::Fields& fields) {
  fields("title", title);
  fields("description", description);
  fields("footerLabel", footerLabel);
  fields("image", image);
}

}  // namespace game
