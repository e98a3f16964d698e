/*
 * Declares the small records for rewards, progress and popups, built on CommonEvent. Constructors
 * set just a record's own values, so Init still has to be called for the time and the player
 * before logging.
 */
#pragma once

#include "services/analytics/events/common_event.h"

// The records of rewards, progress and popups.

namespace game::events {

struct OpenDailyChestEvent : CommonEvent {
  /// Fills a record and logs "OpenDailyChest".
  static void Track(const std::string& type, int amount, int rewardsLeft);
  void BindJson(engine::JsonFields& fields);

  std::string Rew_Type;
  int Amount = 0;
  int Rew_Left = 0;
  int ConsecutiveDays = 0;
};

struct StarChestEvent : CommonEvent {
  void BindJson(engine::JsonFields& fields);

  int MaxLevelCompleted = 0;
  int LastLevelCompleted = 0;
  // As `MatchEvent::CalculateRewards` gives them
  std::string RewardIDs;
  std::string RewardCount;
  int StartChestNumber = 0;
};

struct TeamLevelUpEvent : CommonEvent {
  int MaxTowerLevel = 0;
  int NewLevel = 0;
};

// The constructor sets all four numbers, so the fields need no defaults. The arguments are plain
// ints, and a swapped pair would still compile.
struct QuestStatusEvent : CommonEvent {
  QuestStatusEvent(int island, int stars, int enemiesKilled, int dragonDefeated)
      : World(island), Q1(stars), Q2(enemiesKilled), Q3(dragonDefeated) {}
  void BindJson(engine::JsonFields& fields);

  int World;
  // Q1 holds the stars, Q2 the enemies killed and Q3 whether the dragon was defeated.
  int Q1;
  int Q2;
  int Q3;
};

// The island comes first in the constructor, although the quest is the first field.
struct QuestCompleteEvent : CommonEvent {
  /// Quests count from 1.
  QuestCompleteEvent(int island, int questNumber) : Quest_Index(questNumber), World_ID(island) {}
  void BindJson(engine::JsonFields& fields);

  int Quest_Index;
  int World_ID;
};

struct SpinwheelEvent : CommonEvent {
  int Type = 0;
  int Amount = 0;
  int DoubleButton = 0;
};

struct SpinWheelOpenEvent : CommonEvent {
  int HasAd = 0;
};

struct AgeGateEvent : CommonEvent {
  std::string Age;
};

struct RateUsPopupEvent : CommonEvent {
  int Result = 0;
};

}  // namespace game::events
