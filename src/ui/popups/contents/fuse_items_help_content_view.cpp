/*
 * Puts two items on their cards for the fusing help, and leaves the movement to the template.
 */
#include "ui/popups/contents/fuse_items_help_content_view.h"

#include "engine/scene/fields.h"
#include "heroes/cards/item_presenter.h"

namespace game {

ENGINE_COMPONENT(FuseItemsHelpContentView);

void FuseItemsHelpContentView::Bind(engine::Fields& fields) {
  fields("itemLeftPresenter", itemLeftPresenter);
  fields("itemRightPresenter", itemRightPresenter);
}

void FuseItemsHelpContentView::PresentAnimation(model::Shared<model::Item> itemLeft,
                                                model::Shared<model::Item> itemRight) {
  // Both pointers are taken by value and handed on, so neither may be used after this.
  itemLeftPresenter->PresentItem(std::move(itemLeft));
  itemRightPresenter->PresentItem(std::move(itemRight));
}

}  // namespace game
