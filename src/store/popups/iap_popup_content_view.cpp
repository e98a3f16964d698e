/*
 * Writes the product name of a diamond pack into the popup's one label; Bind must have connected
 * that label before Present is called.
 */
#include "store/popups/iap_popup_content_view.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "store/products/diamond_pack.h"

namespace game {

ENGINE_COMPONENT(IAPPopupContentView);

void IAPPopupContentView::Bind(engine::Fields& fields) { fields("diamondCount", diamondCount); }

void IAPPopupContentView::Present(const DiamondPack& diamondPack) const {
  diamondCount->SetText(diamondPack.ProductName());
}

}  // namespace game
