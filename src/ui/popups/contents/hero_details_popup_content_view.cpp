#include "ui/popups/contents/hero_details_popup_content_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/item_presenter.h"

namespace game {

ENGINE_COMPONENT(HeroDetailsPopupContentView);

void HeroDetailsPopupContentView::Bind(engine::Fields& fields) {
  fields("heroPresenter", heroPresenter);
  fields("heroAttributePresenter", heroAttributePresenter);
  fields("equippedItemPresenter", equippedItemPresenter);
  fields("equippedItemAttributePresenter", equippedItemAttributePresenter);
  fields("infoButton", infoButton);
  fields("upgradeButton", upgradeButton);
  fields("unequipButton", unequipButton);
  fields("lockSprite", lockSprite);
}

}  // namespace game
