#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"

namespace game::model {

/// Who gave an offer or a deal.
enum class StoreOfferReason { None = 0, TeamExperience = 1, OfferService = 2 };
ENGINE_ENUM(StoreOfferReason, None, TeamExperience, OfferService)
ENGINE_FLAGS(StoreOfferReason)

/// A special offer that runs for a while.
class StoreOffer {
 public:
  StoreOffer() = default;
  explicit StoreOffer(std::int64_t durationInSec);

  std::int64_t SecondsActive();
  bool IsActive() { return SecondsActive() > 0; }

  /// Kept for the file.
  std::int64_t UntilUptime = 0;
  int PricingTier = 0;
  /// The bonus, as rich text.
  std::optional<std::string> ReducedBy;
  int RewardChestID = 0;
  int RewardGems = 0;
  int RewardGold = 0;
  bool Seen = false;
  engine::DateTime UntilDate;
  int DurationInSec = 0;
  StoreOfferReason Reason = StoreOfferReason::None;
};

}  // namespace game::model
