/*
 * Binds the presenters of an item comparison on top of the title and description of its base. It
 * fills none of them itself; they are public so that other code can.
 */
#include "ui/popups/contents/swap_item_popup_content_view.h"

#include "engine/scene/fields.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/item_presenter.h"

namespace game {

ENGINE_COMPONENT(SwapItemPopupContentView);

void SwapItemPopupContentView::Bind(engine::Fields& fields) {
  // Without this call the base's two labels would stay unbound.
  TitleDescriptionPopupContentView::Bind(fields);
  fields("heroPresenter", heroPresenter);
  fields("currentItemPresenter", currentItemPresenter);
  fields("previousItemPresenter", previousItemPresenter);
  fields("previousItemAttributePresenter", previousItemAttributePresenter);
  fields("newItemPresenter", newItemPresenter);
  fields("newItemAttributePresenter", newItemAttributePresenter);
}

}  // namespace game
