/*
 * Logs the daily chest record and lists the JSON fields of the quest and chest records. Each
 * BindJson here writes its own fields first and then calls the one of CommonEvent, without which
 * time, name and install date would be missing.
 */
#include "services/analytics/events/progress_events.h"

#include "flow/game_manager.h"

namespace game::events {

void OpenDailyChestEvent::Track(const std::string& type, int amount, int rewardsLeft) {
  OpenDailyChestEvent record;
  // Sets the common fields such as time and player name; the chest's own values are filled in
  // afterwards.
  record.Init();
  record.Rew_Type = type;
  record.Amount = amount;
  record.Rew_Left = rewardsLeft;
  // Logged as a fixed -1, since Track is given no number of days.
  record.ConsecutiveDays = -1;
  LogRecord("OpenDailyChest", record);
}

void OpenDailyChestEvent::BindJson(engine::JsonFields& fields) {
  fields("Rew_Type", Rew_Type);
  fields("Amount", Amount);
  fields("Rew_Left", Rew_Left);
  fields("ConsecutiveDays", ConsecutiveDays);
  CommonEvent::BindJson(fields);
}

void QuestStatusEvent::BindJson(engine::JsonFields& fields) {
  fields("World", World);
  fields("Q1", Q1);
  fields("Q2", Q2);
  fields("Q3", Q3);
  CommonEvent::BindJson(fields);
}

void QuestCompleteEvent::BindJson(engine::JsonFields& fields) {
  fields("Quest_Index", Quest_Index);
  fields("World_ID", World_ID);
  CommonEvent::BindJson(fields);
}

void StarChestEvent::BindJson(engine::JsonFields& fields) {
  fields("MaxLevelCompleted", MaxLevelCompleted);
  fields("LastLevelCompleted", LastLevelCompleted);
  fields("RewardIDs", RewardIDs);
  fields("RewardCount", RewardCount);
  fields("StartChestNumber", StartChestNumber);
  CommonEvent::BindJson(fields);
}

}  // namespace game::events
