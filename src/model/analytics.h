#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/saved_collections.h"

namespace game::model {

/// Lifetime counters.
class Analytics {
 public:
  /// In local time.
  engine::DateTime InstallDate;
  int AppSessions = 0;
  int TotalGoldEarned = 0;
  int TotalDiamondsEarned = 0;
  int TotalKeysEarned = 0;
  int TotalBattlesPlayed = 0;
  int TotalBattlesWon = 0;
  int TotalDollarAmountIAP = 0;
  int TotalTimesRvGoldGet = 0;
  int TotalTimesRvDiamondsGet = 0;
  int TotalGemsSpentChestUnlock = 0;
  int KeyChestsOpened = 0;
  int TimeChestsOpened = 0;
  bool EnabledPush = false;
  /// Island n is at n - 1.
  engine::List<int> EnemiesKilledOnIsland;
  /// The level starts that took the last point.
  int RanOutOfEnergy = 0;
  int TotalDailyGiftClaimed = 0;
  int TotalCountGemPurchases = 0;
  int TotalCountGoldPurchases = 0;
};

}  // namespace game::model
