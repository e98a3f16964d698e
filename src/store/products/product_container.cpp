/*
 * Formats the coloured percentage lines that products use for bonuses and discounts.
 */
#include "store/products/product_container.h"

#include "foundation/config/colors.h"
#include "foundation/text/string_extensions.h"

namespace game {

ProductContainer::OptionalText ProductContainer::PercentLine(const char* key, int percent) {
  // Zero and negative percentages give no text, which hides the label; 20 gives a green line.
  if (percent <= 0) return std::nullopt;
  return StringExtensions::Colorize(StringExtensions::LocalizedFormat(key, percent), Colors::Green);
}

}  // namespace game
