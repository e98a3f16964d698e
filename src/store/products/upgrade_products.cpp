/*
 * Resolves the name key that each upgrade hands to its base.
 */
#include "store/products/upgrade_products.h"

#include "foundation/text/string_extensions.h"

namespace game {

std::string UpgradeProduct::ProductName() const { return StringExtensions::LocalizedString(nameKey); }

}  // namespace game
