/*
 * Carries a level's quests through a battle and stores the result. Initialize binds them,
 * LevelStart subscribes those still open, and LevelQuit and LevelCompleted each end in Save, which
 * puts this record into the player's progress before the player is saved.
 */
#include "model/level.h"

#include <algorithm>
#include <utility>

#include "flow/game_manager.h"
#include "model/player_manager.h"
#include "model/screens.h"

namespace game::model {

void Level::Initialize(const LevelInfo& levelInfo) {
  if (std::exchange(isInitialized, true)) return;
  ID = levelInfo.levelID;
  // The quests follow the filled slots in order, so a gap among the slots leaves no quest without its definition.
  std::size_t count = 0;
  for (const auto& definition : levelInfo.quests) {
    if (!definition) continue;
    if (Quests.size() == count) Quests.emplace_back();
    Shared<Quest>& quest = Quests[count++];
    // Quests that are already there keep their state. Slots A, empty, C bind A to quest 0 and C to
    // quest 1.
    if (!quest) quest = Make<Quest>();
    quest->SetDefinition(definition);
    quest->Initialize();
  }
  // Drops quests left over when the level now has fewer definitions.
  Quests.resize(count);
}

int Level::CompletedQuests() const {
  return static_cast<int>(std::ranges::count_if(Quests, [](const auto& quest) { return quest->Completed(); }));
}

void Level::LevelStart() {
  for (const auto& quest : Quests) {
    if (!quest->Completed()) quest->Subscribe();
  }
}

void Level::LevelCompleted(bool won, bool rewardClaimed) {
  // Before the save, so that the half-done progress of an open quest is not stored.
  ResetQuests(false);
  Won |= won;
  ClaimedReward |= rewardClaimed;
  Save();
}

void Level::ResetQuests(bool force) {
  for (const auto& quest : Quests) {
    if (force || !quest->Completed() || quest->Failed()) quest->Reset();
  }
}

std::vector<QuestDefinition::SubStatus> Level::LevelQuit() {
  const auto player = GameManager::Player();
  // The list describes one battle, so the results of the one before must go first.
  player->LastQuestsCompleted.clear();
  std::vector<QuestDefinition::SubStatus> statuses;
  for (const auto& quest : Quests) {
    statuses.push_back(quest->Unsubscribe());
    if (statuses.back() == QuestDefinition::SubStatus::Complete) player->LastQuestsCompleted.push_back(quest);
  }
  // -1 tells that this battle completed no quest.
  player->LastQuestLevelEarned = player->LastQuestsCompleted.empty() ? -1 : ID;
  Save();
  return statuses;
}

void Level::Save() {
  if (Screens::tabBar) Screens::tabBar->UpdateTabNotifications();
  // A shared pointer must already own this level, or shared_from_this throws; the constructor
  // could not call Save.
  GameManager::Player()->Progress[ID] = shared_from_this();
  GameManager::PlayerManager()->Save();
}

}  // namespace game::model
