#pragma once

#include <cstdint>

#include "engine/core/enum.h"
#include "foundation/core/date_time_extensions.h"

namespace game::model {

/// A mining run in an island's quest area.
class Mining {
 public:
  enum class RewardType { Gold, Gems, XP, Card, Booster, MiningRewardTypeCount };

  std::int64_t SecondsActive() const { return DateTimeExtensions::SecondsTill(endTime); }

  engine::DateTime startTime;
  engine::DateTime endTime;
};

ENGINE_ENUM(Mining::RewardType, Gold, Gems, XP, Card, Booster, MiningRewardTypeCount)

}  // namespace game::model
