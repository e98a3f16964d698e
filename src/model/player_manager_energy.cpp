/*
 * Charges energy for levels and lets it come back over time. Energy is stored as what is missing:
 * one time stamp per point, with the next point to return at the front. Spending appends stamps,
 * and refilling removes them. GetTimeTillNextEnergy takes out the points that have come due, so
 * asking for the time also changes the player.
 */
#include <algorithm>
#include <array>

#include "model/countdown.h"
#include "model/player_manager.h"

namespace game::model {

namespace {

/// From each of these islands on, a level costs one point more.
constexpr std::array DearerIslands{3, 4, 5, 6, 13, 18};

}  // namespace

int PlayerManager::EnergyRequired(const LevelInfo& levelInfo) {
  const int island = levelInfo.GetIsland();
  if (island == 1) return levelInfo.IsBossLevel() ? Config::EnergyBossLevelIsland1 : Config::EnergyEasyLevelIsland1;
  // Counts the entries up to and including the island: 0 for island 2, 1 for island 3, 4 for
  // islands 6 to 12, and 6 from 18 on.
  const auto step = static_cast<int>(std::ranges::upper_bound(DearerIslands, island) - DearerIslands.begin());
  if (levelInfo.IsBossLevel()) return Config::EnergyBossLevel + step;
  return (levelInfo.IsHardLevel() ? Config::EnergyHardLevel : Config::EnergyEasyLevel) + step;
}

bool PlayerManager::CanStartLevel(const LevelInfo& levelInfo) {
  return HasInfiniteEnergy() || player->CurrentEnergy() >= EnergyRequired(levelInfo);
}

void PlayerManager::StartLevel(const LevelInfo& levelInfo) {
  // Tutorials are free. Whether the energy suffices is not tested here; that is the task of
  // CanStartLevel.
  if (levelInfo.IsTutorial() || HasInfiniteEnergy()) return;
  SubtractEnergy(EnergyRequired(levelInfo));
  if (player->CurrentEnergy() == 0) ++player->Analytics->RanOutOfEnergy;
  Save();
  OnEnergyChanged.Raise(*player);
}

void PlayerManager::StopLevel() { OnEnergyChanged.Raise(*player); }

void PlayerManager::SubtractEnergy(int amount) {
  const auto last = GetTimeStampOfLast();
  // Points return one after another, so new stamps continue from the last one. With none missing,
  // two points are due one and two intervals from now.
  engine::DateTime due = last ? last->date : DateTimeExtensions::NowWithDelta();
  for (int i = 0; i < amount; ++i) {
    due = due.AddSeconds(Config::SecondsPerEnergy);
    player->MissingEnergyStamp.push_back(Make<TimeStamp>(due));
  }
  Save();
}

int PlayerManager::GetTimeTillNextEnergy() {
  while (!player->MissingEnergyStamp.empty()) {
    if (const int seconds = player->MissingEnergyStamp.front()->RemainingTime(); seconds > 0) return seconds;
    // Removed before the event is raised, so listeners already see the point as returned.
    player->MissingEnergyStamp.pop_front();
    Save();
    OnEnergyChanged.Raise(*player);
  }
  return 0;
}

Shared<TimeStamp> PlayerManager::GetTimeStampOfLast() {
  auto& missing = player->MissingEnergyStamp;
  while (!missing.empty() && !DateTimeExtensions::IsValid(missing.front()->date)) missing.pop_front();
  return missing.empty() ? nullptr : missing.back();
}

void PlayerManager::RefundAllEnergy() {
  player->MissingEnergyStamp.clear();
  Save();
  OnEnergyChanged.Raise(*player);
}

void PlayerManager::AddEnergyDelayed(int amount, int seconds) {
  auto& missing = player->MissingEnergyStamp;
  const auto count = std::min<std::ptrdiff_t>(amount, std::ssize(missing));
  std::vector<Shared<TimeStamp>> kept;
  // Keeps the stamps at the front and drops the last ones. With 5 missing and an amount of 2, the
  // first 3 stay and 2 new ones go before them; an amount above 5 replaces all 5.
  for (auto keep = std::ssize(missing) - amount; keep > 0; --keep) {
    kept.push_back(missing.front());
    missing.pop_front();
  }
  missing.clear();
  const engine::DateTime due = SecondsFromNow(seconds);
  for (auto left = count; left > 0; --left) missing.push_back(Make<TimeStamp>(due));
  for (auto& stamp : kept) missing.push_back(std::move(stamp));
  OnEnergyChanged.Raise(*player);
  Save();
}

void PlayerManager::AddEnergy(int amount, bool skipDone) {
  for (auto& missing = player->MissingEnergyStamp; amount > 0 && !missing.empty(); missing.pop_front()) {
    // With skipDone each removed stamp uses up one point. Otherwise a stamp that is already due
    // goes for free: an amount of 1 removes a due stamp and the pending one after it.
    if (skipDone || missing.front()->RemainingTime() > 0) --amount;
  }
  OnEnergyChanged.Raise(*player);
  Save();
}

void PlayerManager::StartInfiniteEnergy(int seconds) {
  // Sets a new end instead of extending a running period. RefundAllEnergy then saves and raises
  // the event for both changes.
  player->InfiniteEnergyDone = SecondsFromNow(seconds);
  RefundAllEnergy();
}

void PlayerManager::ResetInfiniteEnergy() {
  player->InfiniteEnergyDone = DateTimeExtensions::GetInvalid();
  Save();
  OnEnergyChanged.Raise(*player);
}

int PlayerManager::InfiniteEnergySecondsLeft() {
  return static_cast<int>(CountDown(player->InfiniteEnergyDone, Config::SecondsEnergyInfiniteSpecialPack));
}

}  // namespace game::model
