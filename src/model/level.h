#pragma once

#include <vector>

#include "foundation/content/level_info.h"
#include "model/quest.h"

namespace game::model {

/// The player's progress on one level.
class Level : public std::enable_shared_from_this<Level> {
 public:
  Level() = default;
  explicit Level(const LevelInfo& levelInfo) { Initialize(levelInfo); }

  /// Binds the quests to the level's definitions; only the first call counts.
  void Initialize(const LevelInfo& levelInfo);
  bool IsInitialized() const { return isInitialized; }
  /// The level's stars.
  int CompletedQuests() const;

  // Around a battle
  void LevelStart();
  /// Never takes a win or a claim back. Saves.
  void LevelCompleted(bool won, bool rewardClaimed);
  /// Unless forced, a quest that is completed and not failed stays as it is.
  void ResetQuests(bool force);
  /// Unsubscribes the quests, and leaves those that were just completed in `Player::LastQuestsCompleted`. Saves.
  std::vector<QuestDefinition::SubStatus> LevelQuit();
  /// Stores this record in the current player's progress, and saves.
  void Save();

  engine::Event<Shared<Quest>> OnQuestCompleted;
  engine::Event<Shared<Quest>> OnQuestFailed;

  int ID = 0;
  bool Won = false;
  bool ClaimedReward = false;
  std::vector<Shared<Quest>> Quests;

 private:
  bool isInitialized = false;
};

}  // namespace game::model
