/*
 * Looks up the localized text for the description key of the pack's definition.
 */
#include "store/products/booster_product.h"

#include "foundation/text/string_extensions.h"

namespace game {

ProductContainer::OptionalText BoosterProduct::DetailText() const {
  return StringExtensions::LocalizedString(Definition->description);
}

}  // namespace game
