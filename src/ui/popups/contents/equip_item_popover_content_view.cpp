/*
 * Binds a hero, an item and the item's stats on top of the title and description of the base view.
 */
#include "ui/popups/contents/equip_item_popover_content_view.h"

#include "engine/scene/fields.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/item_presenter.h"

namespace game {

ENGINE_COMPONENT(EquipItemPopoverContentView);

void EquipItemPopoverContentView::Bind(engine::Fields& fields) {
  // The base binds its own fields here; without this call they would stay unbound.
  TitleDescriptionPopupContentView::Bind(fields);
  fields("heroPresenter", heroPresenter);
  fields("itemToEquipPresenter", itemToEquipPresenter);
  fields("itemToEquipAttributesPresenter", itemToEquipAttributesPresenter);
}

}  // namespace game
