/*
 * Names the pack by EarnedDiamonds, so the name follows a deal.
 */
#include "store/products/diamond_pack.h"

#include "foundation/text/string_extensions.h"

namespace game {

std::string DiamondPack::ProductName() const {
  return StringExtensions::LocalizedFormat("gems_amount", EarnedDiamonds);
}

}  // namespace game
