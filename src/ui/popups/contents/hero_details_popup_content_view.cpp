/*
 * Binds the parts of the hero popup and fits its height to the rows that are shown. Each fit
 * starts from the authored height and the recorded shift, not from the last result, so repeated
 * calls don't add up.
 */
#include "ui/popups/contents/hero_details_popup_content_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_element.h"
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
  fields.Optional("itemRow", itemRow);
  fields.Optional("buttonRoom", buttonRoom);
  fields.Optional("underCards", underCards);
  fields.Optional("cardsRoom", cardsRoom);
}

void HeroDetailsPopupContentView::FitToWhatItHolds(bool hasNextLevel) {
  engine::RectTransform& rect = Rect();
  // Measured on the first call only, because later the height is one that was set below.
  if (!fullHeight) fullHeight = rect.Size().y;
  const engine::Ref<engine::Object> shownItem =
      equippedItemPresenter ? equippedItemPresenter->containerSceneObject : engine::Ref<engine::Object>();
  float height = *fullHeight;
  // The row stands on the bottom edge, so its top offset is the height that goes with it. From
  // 900, a row of 200, buttons of 120 and a cards bar of 60 leave 520.
  if (itemRow && !(shownItem && shownItem->IsActive())) height -= itemRow->Rect().OffsetMax().y;
  if (!hasNextLevel) height -= buttonRoom + cardsRoom;
  const float raise = hasNextLevel ? 0 : cardsRoom;
  for (const engine::Ref<engine::Object>& row : underCards) {
    // Moves by the difference only: with 60 of room, a first call at the top level moves the rows
    // by 60, a second by 0, and a return to a lower level by -60.
    if (row) row->SetLocalPosition(row->LocalPosition() + engine::Vec2(0, raise - raised));
  }
  raised = raise;
  rect.SetHeight(height);
  if (engine::LayoutElement* element = Host().TryGet<engine::LayoutElement>()) element->SetPreferredHeight(height);
}

}  // namespace game
