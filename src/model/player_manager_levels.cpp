/*
 * Answers questions about progress through levels and islands, and unlocks islands. Nearly all of
 * it is derived from two things in the player: the map of levels by ID and the number of the
 * current island. Level IDs run on across islands, so the boss of an island is its number times
 * the levels per island. Methods that take an island index count from 0, while island numbers
 * count from 1.
 */
#include <algorithm>

#include "flow/game_manager.h"
#include "model/player_manager.h"
#include "services/analytics/analytics_events.h"

namespace game::model {

namespace {

constexpr int LevelsPerIsland = Config::NumLevelPerIsland;

}  // namespace

int PlayerManager::LastLevelID(const model::Player* record) {
  int last = -1;
  if (!record) return last;
  for (const auto& [id, level] : record->Progress) {
    // IDs from TutorialMinLevel on belong to tutorials and would otherwise win the maximum. -1
    // means that no regular level has been won.
    if (level->Won && id < Config::TutorialMinLevel) last = std::max(last, id);
  }
  return last;
}

Shared<Level> PlayerManager::LastLevel(const model::Player* record) {
  const int id = LastLevelID(record);
  // Covers a null record too, since LastLevelID returns -1 for it.
  return id < 0 ? nullptr : record->Progress.at(id);
}

Shared<Level> PlayerManager::GetProgressLevel(int id) const {
  const auto* level = player->Progress.Find(id);
  return level ? *level : nullptr;
}

Shared<Level> PlayerManager::GetLevelOrNew(const LevelInfo& levelInfo, bool save) {
  if (const auto level = GetProgressLevel(levelInfo.levelID)) {
    // A known level is set up again from the level info, and only a newly created one is saved.
    level->Initialize(levelInfo);
    return level;
  }
  const auto level = player->Progress[levelInfo.levelID] = Make<Level>(levelInfo);
  if (save) Save();
  return level;
}

bool PlayerManager::IsLevelCompleted(int id) const {
  const auto level = GetProgressLevel(id);
  // Level 0 does not exist and counts as completed, so a check of the level before the first one
  // succeeds.
  return id == 0 || (level && level->Won);
}

bool PlayerManager::IsLevelRewardClaimed(int id) const {
  const auto level = GetProgressLevel(id);
  return id == 0 || (level && level->ClaimedReward);
}

bool PlayerManager::IsLevelUnlocked(int id) const {
  const auto levelInfo = GameManager::GetLevel(id);
  if (!levelInfo) return false;
  // The first level of an island depends on the island, every other one on the level before it.
  return id % LevelsPerIsland == 1 ? IsIslandUnlocked(levelInfo->GetIsland()) : IsLevelCompleted(id - 1);
}

bool PlayerManager::IsBossLevelUnlocked(int islandId) const {
  const int boss = islandId * LevelsPerIsland;
  // Asks for both levels before the boss, not just the last one.
  return CheckLevelsComplete(boss - 2, boss - 1);
}

bool PlayerManager::CheckLevelsComplete(int startId, int endId) const {
  // Both ends are included, and an empty range counts as complete.
  for (int id = startId; id <= endId; ++id) {
    if (!IsLevelCompleted(id)) return false;
  }
  return true;
}

int PlayerManager::LevelsCompleted() const {
  return static_cast<int>(std::ranges::count_if(player->Progress, [](const auto& entry) { return entry.second->Won; }));
}

bool PlayerManager::IsInTutorial() const { return player->TutsPlayed < Config::MaxTutorialStep; }

bool PlayerManager::IsInTutorialCharacter(int levelID) { return levelID == Config::TutorialMinLevel + 1; }

int PlayerManager::LastUnlockedIsland() const { return LastLevel() ? player->Island : 1; }

Shared<Island> PlayerManager::GetIslandOrNew(const LevelInfo& levelInfo) {
  return GetIslandOrNew(levelInfo.GetIsland() - 1);
}

Shared<Island> PlayerManager::GetIslandOrNew(int islandIndex) {
  const auto island = player->Islands.at(islandIndex);
  island->LazyInit();
  return island;
}

int PlayerManager::GetCollectedStars() const {
  int stars = 0;
  for (const auto& [id, level] : player->Progress) stars += level->CompletedQuests();
  return stars;
}

int PlayerManager::GetIslandStars(int islandIndex) const {
  int stars = 0;
  for (int number = 1; number <= LevelsPerIsland; ++number) {
    // Index 1 covers the second island, whose IDs start right after the first boss. Levels without
    // an entry add nothing.
    if (const auto level = GetProgressLevel(islandIndex * LevelsPerIsland + number)) stars += level->CompletedQuests();
  }
  return stars;
}

int PlayerManager::GetIslandCollectedStars(int islandIndex) const {
  // The first island is credited with the full requirement, whatever was collected there.
  return islandIndex == 0 ? Config::IslandStarRequirement : GetIslandStars(islandIndex);
}

// The requirement grows with each island and is compared with the stars of all levels together, so
// a surplus from earlier islands counts. The result is negative when there are more than enough.
int PlayerManager::StarsNeeded() const { return player->Island * Config::IslandStarRequirement - GetCollectedStars(); }

bool PlayerManager::CanUnlockIsland() const {
  return StarsNeeded() <= 0 && IsLevelCompleted(player->Island * LevelsPerIsland);
}

void PlayerManager::UnlockNextIsland(int diamonds) {
  // The number of the current island is also the index of the next one, so it must be read before
  // the increment. CanUnlockIsland is not asked here; the caller decides, and an amount of 0
  // unlocks without payment.
  const auto island = player->Islands.at(player->Island);
  ++player->Island;
  if (diamonds > 0) {
    SubtractDiamonds(diamonds);
    AnalyticsEvents::SubtractDiamonds(diamonds, "UnlockNextIsland");
  }
  if (player->Island == Config::UnlockCardPacksLevel) ResetCardPacks();
  OnIslandUnlocked.Raise(island);
}

int PlayerManager::GetNumClaimableIslandQuests() const {
  int count = 0;
  // The limit keeps the index inside the list if the island number goes beyond NumIslands.
  for (int i = 0; i < std::min(player->Island, Config::NumIslands); ++i)
    count += player->Islands.at(i)->GetClaimableCount();
  return count;
}

}  // namespace game::model
