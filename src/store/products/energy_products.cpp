/*
 * Resolves the name key that each energy product hands to its base.
 */
#include "store/products/energy_products.h"

#include "foundation/text/string_extensions.h"

namespace game {

std::string EnergyProduct::ProductName() const { return StringExtensions::LocalizedString(nameKey); }

}  // namespace game
