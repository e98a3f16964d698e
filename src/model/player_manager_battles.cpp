/*
 * Keeps the player's battle record: kills per island, battles played and won, the damage modifier
 * and defeated bosses. Finished battles and defeated monsters are saved before their event is
 * raised, while a single kill is only counted in memory. The reward for an enemy is computed here
 * but not granted.
 */
#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "foundation/core/log.h"
#include "model/player_manager.h"

namespace game::model {

namespace {

// Enemies hit softer after a battle that cost several hearts, and harder after an easy win.
constexpr int ManyHearts = 2;
constexpr float ModifierDecrease = 0.2f;
constexpr float ModifierIncrease = 0.1f;
// One costly battle drops the modifier to the minimum from anywhere in the range, since even 1.1 -
// 0.2 is below 0.95. Two easy wins then lead over 1.05 to the maximum, as 1.15 is cut to 1.1.
constexpr float MinModifier = 0.95f;
constexpr float MaxModifier = 1.1f;

}  // namespace

int PlayerManager::AddEnemyDefeatReward(const LevelInfo& levelInfo, int wave) {
  const int island = levelInfo.GetIsland();
  const int number = levelInfo.levelID - Config::NumLevelPerIsland * (island - 1);
  // On island 1, level 4, wave 1, base is 5.5 + 1 = 6.5, the roll lies between 4.55 and 5.2, and
  // rounding up gives 5 or 6.
  const float base = static_cast<float>(island + 10) * 0.5f + static_cast<float>(number) * 0.25f;
  const float waveBonus = 0.1f * static_cast<float>(wave);
  return engine::CeilToInt(engine::Random().Range((0.6f + waveBonus) * base, (0.7f + waveBonus) * base));
}

void PlayerManager::RegisterEnemyKill(int island) {
  auto& kills = player->Analytics->EnemiesKilledOnIsland;
  while (std::ssize(kills) < island) kills.push_back(0);
  kills.Set(island - 1, kills.at(island - 1) + 1);
}

int PlayerManager::GetEnemiesKilledOnIsland(int islandIndex) const {
  const auto& kills = player->Analytics->EnemiesKilledOnIsland;
  // The index counts from 0, while RegisterEnemyKill takes islands from 1. -1 means the list has
  // not grown that far yet, which differs from 0 kills.
  return islandIndex >= 0 && islandIndex < std::ssize(kills) ? kills.at(islandIndex) : -1;
}

void PlayerManager::BattlePlayed(bool won, int lostHearts) {
  ++player->Analytics->TotalBattlesPlayed;
  if (won) ++player->Analytics->TotalBattlesWon;

  float& modifier = player->DamageModifier;
  if (lostHearts >= ManyHearts) {
    modifier -= ModifierDecrease;
    Log::d("Decrease Modifier to %@", modifier);
  } else if (won) {
    modifier += ModifierIncrease;
    Log::d("Increase Modifier to %@", modifier);
  }
  modifier = std::clamp(modifier, MinModifier, MaxModifier);
  Save();
  OnBattlePlayed.Raise(*player, won);
}

Shared<Monster> PlayerManager::AwardDragonKill(const LevelInfo& levelInfo) {
  if (!levelInfo.IsBossLevel()) return nullptr;
  for (const auto& dragon : player->NextMonsters()) {
    if (dragon->MonsterIdentifier != Config::FirstDragonID + levelInfo.GetIsland() - 1) continue;
    DefeatedMonsterOnDate(dragon, DateTimeExtensions::NowWithDelta(), levelInfo.levelID);
    return dragon;
  }
  return nullptr;
}

void PlayerManager::DefeatedMonsterOnDate(Shared<Monster> monster, engine::DateTime date, int level) {
  player->SetMonsterDefeated(std::move(monster), date, level);
  Save();
  OnMonsterListChanged.Raise(*player);
}

}  // namespace game::model
