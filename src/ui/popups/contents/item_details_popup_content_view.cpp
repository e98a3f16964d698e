/*
 * Shows one item as a card and as stats, and writes the fixed texts about fusing when the view
 * wakes. The fuse button is only bound here; its click is left to the code that opens the popup.
 */
#include "ui/popups/contents/item_details_popup_content_view.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/cards/item_presenter.h"
#include "model/item.h"
#include "ui/buttons/title_popup_button.h"

namespace game {

using StringExtensions::LocalizedString;

ENGINE_COMPONENT(ItemDetailsPopupContentView);

void ItemDetailsPopupContentView::Bind(engine::Fields& fields) {
  fields("itemPresenter", itemPresenter);
  fields("attributePresenter", attributePresenter);
  fields.Optional("fuseLabel", fuseLabel);
  fields.Optional("fuseButton", fuseButton);
  fields.Optional("fuseButtonLabel", fuseButtonLabel);
}

void ItemDetailsPopupContentView::Awake() {
  // Both fuse labels are optional, so the view also serves templates without them.
  if (fuseLabel) fuseLabel->SetText(LocalizedString("fuse_item_d"));
  if (fuseButtonLabel) fuseButtonLabel->SetText(LocalizedString("fuse"));
}

void ItemDetailsPopupContentView::Present(model::Shared<model::Item> item) const {
  // Must come before the next line, which moves the item away and may leave the pointer empty.
  attributePresenter->PresentAttributeContainer(item.get());
  itemPresenter->PresentItem(std::move(item));
}

}  // namespace game
