/*
 * Changes the player's currencies in one fixed order: the record first, then Save, then the event,
 * so listeners see the new amounts. Save either writes at once or, while a SaveTogether lives,
 * only notes that a write is due. The last SaveTogether to end then makes that one write.
 */
#include "model/player_manager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/model.h"
#include "services/analytics/analytics_events.h"

namespace game::model {

PlayerManager::PlayerManager(Shared<model::Player> player) : player(std::move(player)) {
  Log::d("PlayerManager(%@)", std::hash<model::Player*>()(this->player.get()));
}

void PlayerManager::SetPlayer(Shared<model::Player> value) {
  player = std::move(value);
  Log::d("PlayerManager.SetPlayer(%@)", std::hash<model::Player*>()(player.get()));
}

void PlayerManager::Save() {
  if (savesHeld > 0) {
    saveWaits = true;
    return;
  }
  GameManager::Model()->SavePlayer(*player);
}

PlayerManager::SaveTogether::SaveTogether(PlayerManager& manager) : manager(manager) { ++manager.savesHeld; }

PlayerManager::SaveTogether::~SaveTogether() {
  // Nested holds count down: from 2 to 1 nothing is written, from 1 to 0 a waiting save is. The
  // count must drop first, or Save would only set the flag again.
  if (--manager.savesHeld == 0 && std::exchange(manager.saveWaits, false)) manager.Save();
}

// With 30 left below MaxGold, a call with 50 adds 30, and the total and the event get 30 too. At
// the cap the event still comes, with 0.
void PlayerManager::AddGold(int goldAmount) {
  if (goldAmount <= 0) return;
  // Reckoned wide, so that a huge amount meets the cap instead of wrapping past it.
  const auto added = static_cast<int>(std::min<std::int64_t>(goldAmount, std::int64_t{Config::MaxGold} - player->Gold));
  player->Gold += added;
  player->Analytics->TotalGoldEarned += added;
  Save();
  OnGoldAmountChanged.Raise(*player, added);
}

void PlayerManager::SubtractGold(int goldAmount) {
  if (goldAmount <= 0) return;
  player->Gold -= goldAmount;
  Save();
  OnGoldAmountChanged.Raise(*player, -goldAmount);
}

void PlayerManager::AddDiamonds(int diamondAmount) {
  if (diamondAmount <= 0) return;
  player->Diamonds += diamondAmount;
  player->Analytics->TotalDiamondsEarned += diamondAmount;
  Save();
  OnDiamondAmountChanged.Raise(*player, diamondAmount);
}

// Spending leaves TotalDiamondsEarned as it is, and listeners get the amount as a negative number.
void PlayerManager::SubtractDiamonds(int diamondAmount) {
  if (diamondAmount <= 0) return;
  player->Diamonds -= diamondAmount;
  Save();
  OnDiamondAmountChanged.Raise(*player, -diamondAmount);
}

void PlayerManager::GrantGold(int amount, const char* source) {
  AddGold(amount);
  AnalyticsEvents::AddGold(amount, source);
}

void PlayerManager::GrantDiamonds(int amount, const char* source) {
  AddDiamonds(amount);
  AnalyticsEvents::AddDiamonds(amount, source);
}

Shared<Acm> PlayerManager::GetAchievement(const std::string& id) const {
  const auto* achievement = player->Achievements.Find(id);
  return achievement ? *achievement : nullptr;
}

// An id without an entry reads as 0, the same as one with no progress.
double PlayerManager::GetAchievementProgress(const std::string& id) const {
  const auto achievement = GetAchievement(id);
  return achievement ? achievement->progress : 0;
}

}  // namespace game::model
