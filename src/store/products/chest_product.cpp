/*
 * Looks up the localized text for the description key of the chest's definition.
 */
#include "store/products/chest_product.h"

#include "foundation/text/string_extensions.h"

namespace game {

ProductContainer::OptionalText ChestProduct::DetailText() const {
  return StringExtensions::LocalizedString(Definition->description);
}

}  // namespace game
