/*
 * Sends the offer service a snapshot of the player's progress, resources and counters under fixed
 * names. The totals that the player does not store are counted anew by the helpers at each call.
 * Nothing is sent while the service is disabled or while the game manager, the player or the
 * player manager is missing.
 */
#include <algorithm>

#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/core/log.h"
#include "model/player_manager.h"
#include "services/offers/zovoziviva.h"

namespace game {
namespace {

using model::Player;

int CountUpgradableHeroes(const Player& player) {
  return static_cast<int>(std::ranges::count_if(player.Heroes, [&](const auto& hero) {
    // Each hero is compared with the whole gold, not with what is left after the others. With 1000
    // gold, two heroes at 600 each both count, though only one can be paid for.
    return hero->CanBeLeveledUp() && hero->RequiredGoldForNextLevel() < player.Gold;
  }));
}

int CountCompletedLevelQuests(const Player& player) {
  int count = 0;
  for (const auto& [id, level] : player.Progress) {
    // Quests completed in a level that was not won do not count, nor do those of levels from
    // Config::TutorialMinLevel on.
    if (level->Won && id < Config::TutorialMinLevel) count += level->CompletedQuests();
  }
  return count;
}

int CountRewardClaimedAreaQuests(const Player& player) {
  int count = 0;
  for (const auto& island : player.Islands) {
    for (const auto& quest : island->quests) {
      // Empty quest slots and quests without a global state are passed over.
      const auto* state = quest ? quest->StateAs<model::Quest::StateGlobal>() : nullptr;
      if (state && state->claimed) ++count;
    }
  }
  return count;
}

int CountBoosters(const Player& player) {
  int count = 0;
  // Sums the stock, not the kinds: 3 of one booster and 2 of another give 5.
  for (const auto& [id, stock] : player.Boosters) count += stock;
  return count;
}

}  // namespace

void ZoVOziviva::SendFullProfile() {
  if (!enabled || !GameManager::Get() || !GameManager::Player() || !GameManager::PlayerManager()) return;
  const Player& player = *GameManager::Player();
  // A negative id is raised to 0, so that the next level looked up is level 1.
  const int lastLevel = std::max(model::PlayerManager::LastLevelID(&player), 0);
  // Null when no such level exists, for instance past the last one. The profile then says that the
  // energy suffices, since no level is left to pay for.
  const auto nextLevel = GameManager::GetLevel(lastLevel + 1);

  const engine::Json::Object profile = {
      {"Max tower level completed", lastLevel},
      {"Enough energy to progress", !nextLevel || GameManager::PlayerManager()->CanStartLevel(*nextLevel)},
      {"Owned gems", player.Diamonds},
      {"Owned gold coins", player.Gold},
      {"Total number of daily gifts claimed", player.Analytics->TotalDailyGiftClaimed},
      {"Total number of star chests claimed", player.Analytics->KeyChestsOpened},
      {"Total number of upgradable heroes", CountUpgradableHeroes(player)},
      {"Total number of owned heroes", player.Heroes.size()},
      {"Total number of quests completed", CountCompletedLevelQuests(player)},
      {"Total Number of logs completed", CountRewardClaimedAreaQuests(player)},
      {"Current win streak", player.WinStreakLevel},
      {"Total number of available boosters", CountBoosters(player)},
      {"Total number of soft currency purchases", player.Analytics->TotalCountGoldPurchases}};
  Log::d("[ZoVOziviva] Profile:%@", DictionaryExtensions::ToLongString(profile));
  service.SendProfile(profile);
}

}  // namespace game
