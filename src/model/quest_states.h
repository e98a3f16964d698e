/*
 * Holds the progress of each kind of quest as plain data that starts at false or 0. Quest::StateAs
 * finds a state by its class, so kinds with the same fields still need separate types. The player
 * file declares each of these structs and its fields, so a change here needs a matching one there.
 */
#pragma once

#include "model/quest.h"

namespace game::model {

// The saved progress of each kind of quest. Its definition knows it as `State`, and gives the fields their meaning.

// Island quests
struct DefeatEnemyQuestState : Quest::StateGlobal {
  // Added to the dismissed and claimed flags that island quests inherit.
  int killCount = 0;
};
// With a 32-bit int there is room for 16 levels.
struct StarQuestState : Quest::StateGlobal {
  /// Two bits for each level of the island.
  int LevelStars = 0;
};

// Level quests
struct CompleteLevelQuestState : Quest::State {
  bool progress = false;
  bool completed = false;
};
struct DestroyAllTypeQuestState : Quest::State {
  bool goalCompleted = false;
  bool gameWon = false;
};
struct DestroyStoneColorQuestState : Quest::State {
  int currentAmount = 0;
};
// Same content as the colour variant, yet StateAs for one gives null on the other.
struct DestroyStoneTypeQuestState : Quest::State {
  int currentAmount = 0;
};
struct GetNeverHitQuestState : Quest::State {
  bool gotHit = false;
  bool gameWon = false;
};
struct HeroInTeamQuestState : Quest::State {
  bool attempted = false;
  bool completed = false;
};
struct KillLastEnemyStoneColorQuestState : Quest::State {
  bool completed = false;
  bool gameWon = false;
};
struct KillLastEnemyStoneTypeQuestState : Quest::State {
  bool completed = false;
  bool gameWon = false;
};
struct LimitStoneColorQuestState : Quest::State {
  bool gameWon = false;
  int currentAmount = 0;
};
struct LimitStoneTypeQuestState : Quest::State {
  bool gameWon = false;
  int currentAmount = 0;
};
struct MoveLengthQuestState : Quest::State {
  int maxLength = 0;
};
struct NeverDieQuestState : Quest::State {
  // An int, unlike the flag beside it.
  int died = 0;
  bool gameWon = false;
};
struct NeverUseStoneColorQuestState : Quest::State {
  bool lost = false;
  bool gameWon = false;
};
struct NeverUseStoneTypeQuestState : Quest::State {
  bool lost = false;
  bool gameWon = false;
};
struct RequireStoneColorQuestState : Quest::State {
  int maxCount = 0;
};
struct RequireStoneTypeQuestState : Quest::State {
  int maxCount = 0;
};
struct TurnDamageQuestState : Quest::State {
  bool completed = false;
  int currentAmount = 0;
};
struct WinInTurnsQuestState : Quest::State {
  int turns = 0;
  bool gameWon = false;
};

}  // namespace game::model
