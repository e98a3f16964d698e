#include "services/analytics/events/progress_events.h"

#include "flow/game_manager.h"

namespace game::events {

void OpenDailyChestEvent::Track(const std::string& type, int amount, int rewardsLeft) {
  OpenDailyChestEvent record;
  record.Init();
  record.Rew_Type = type;
  record.Amount = amount;
  record.Rew_Left = rewardsLeft;
  record.ConsecutiveDays = -1;
  GameManager::LogAnalyticsEvent("OpenDailyChest");
}

}  // namespace game::events
