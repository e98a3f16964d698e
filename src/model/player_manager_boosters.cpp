/*
 * Manages the stock of boosters and the win streak, both stored in the player. Boosters are a map
 * from identifier to count, and a booster that is used up loses its entry instead of staying at
 * zero. Every way of raising the streak goes through StartWinStreak, which limits the level and
 * restarts the clock.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "model/countdown.h"
#include "model/player_manager.h"
#include "services/analytics/analytics_events.h"

namespace game::model {

namespace {

constexpr int DebugStreakSeconds = 20;

}  // namespace

void PlayerManager::AddBooster(Shared<const BoosterDefinition> booster, int amount) {
  const int stock = player->Boosters[booster->identifier] += amount;
  engine::LogWarning(engine::Format("{0} Booster(s) added. Now {1} in stock.", amount, stock));
  Save();
}

void PlayerManager::OfferBooster(const std::vector<int>& boosterIds) {
  // An identifier that is listed twice adds two pieces.
  for (const int id : boosterIds) ++player->Boosters[id];
  Save();
}

void PlayerManager::ConsumeBoosters(const std::vector<int>& boosterIds) {
  std::vector<int> usedUp;
  for (std::size_t i = 0; i < boosterIds.size(); ++i) {
    const int id = boosterIds[i];
    const int* stock = player->Boosters.Find(id);
    if (!stock) {
      engine::LogError(engine::Format("Consuming not owned Booster! #{0}", i));
      continue;
    }
    if (*stock > 1) {
      player->Boosters[id] = *stock - 1;
    } else {
      // The last piece is only noted here and erased after the loop, so its entry still reads 1
      // while OnConsumeBooster is raised.
      usedUp.push_back(id);
    }
    OnConsumeBooster.Raise(id);
  }
  for (const int id : usedUp) player->Boosters.erase(id);
  Save();
}

void PlayerManager::ResetBoosters() {
  player->Boosters.clear();
  Save();
}

int PlayerManager::PlayerBoosterCount(int boosterId) const {
  if (const int* stock = player->Boosters.Find(boosterId)) return *stock;
  engine::LogWarning(engine::Format("Requesting an non-existing owned Booster {0}", boosterId));
  return 0;
}

void PlayerManager::StartWinStreak(int level) {
  // At the top level a further step changes nothing but the times, so the streak is prolonged.
  player->WinStreakLevel = std::clamp(level, 0, Config::WinStreakMaxLevel);
  player->WinStreakStartTime = DateTimeExtensions::NowWithDelta();
  player->WinStreakExpireTime = player->WinStreakStartTime.AddSeconds(Config::WinStreakDurationSeconds);
  Save();
  // Only level 1 counts as a start; higher levels continue a running streak.
  if (player->WinStreakLevel == 1) OnWinStreakStarted.Raise();
}

void PlayerManager::LevelUpWinStreak() {
  StartWinStreak(player->WinStreakLevel + 1);
  // Reads the level back from the player, so the event carries the limited value and not the
  // requested one.
  AnalyticsEvents::UpWinStreak(player->WinStreakLevel);
}

void PlayerManager::ResetWinStreak() {
  // Without a streak there is nothing to stop, so repeated calls raise no second
  // OnWinStreakStopped.
  if (player->WinStreakLevel == 0) return;
  player->WinStreakLevel = 0;
  player->WinStreakStartTime = player->WinStreakExpireTime = DateTimeExtensions::GetInvalid();
  Save();
  OnWinStreakStopped.Raise();
}

void PlayerManager::DebugSetWinStreakLevel(int level) { StartWinStreak(level); }

void PlayerManager::DebugWinStreakExpiration() {
  if (player->WinStreakLevel > 0) player->WinStreakExpireTime = SecondsFromNow(DebugStreakSeconds);
  Save();
}

}  // namespace game::model
