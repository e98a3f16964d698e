#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "model/store_offer.h"

namespace game {

/// A better reward or price for a while. Deals are not saved.
class StoreDeal {
 public:
  /// One that has ended.
  StoreDeal();
  explicit StoreDeal(std::int64_t durationInSec);

  std::int64_t SecondsActive();
  bool IsActive() { return SecondsActive() > 0; }

  // The percentages as rich text; empty for what the deal leaves alone
  std::string priceFactor;
  std::string rewardFactor;

  bool Seen = false;
  engine::DateTime UntilDate;
  int DurationInSec = 0;
  int Resource = 0;
  model::StoreOfferReason Reason = model::StoreOfferReason::None;
};

}  // namespace game
