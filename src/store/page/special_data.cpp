/*
 * Answers for a special offer from whichever source it has: the player's stored offer comes first,
 * and the settings' terms serve when there is none. Terms puts a stored offer into the settings'
 * form, so callers deal with one type.
 */
#include "store/page/special_data.h"

#include "model/store_offer.h"

namespace game {

bool SpecialData::IsActive() const { return offer ? offer->IsActive() : special.isActive; }

std::int64_t SpecialData::SecondsActive() const { return offer ? offer->SecondsActive() : -1; }

settings::StoreSpecial SpecialData::Terms() const {
  if (!offer) return special;
  return {.isActive = offer->IsActive(),
          .titleKey = "special_offer",
          .pricingTier = offer->PricingTier,
          .reducedBy = offer->ReducedBy.value_or(""),
          .rewardChestID = offer->RewardChestID,
          .rewardGems = offer->RewardGems,
          .rewardGold = offer->RewardGold};
}

}  // namespace game
