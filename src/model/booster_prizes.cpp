/*
 * Holds booster prizes back until the player's last level reaches a configured minimum, and draws
 * one identifier at random from the configured list.
 */
#include "model/booster_prizes.h"

#include "engine/core/random.h"
#include "flow/game_manager.h"
#include "model/player_manager.h"

namespace game::model {

bool CanWinBoosters() {
  const auto manager = GameManager::PlayerManager();
  // Without a player manager the answer is no.
  return manager && PlayerManager::LastLevelID(manager->Player().get()) >= Config::EnableWinStreakMinGameLevelID;
}

int DrawBooster() {
  return Config::ActiveBoosters.at(engine::Random().Range(0, static_cast<int>(Config::ActiveBoosters.size())));
}

}  // namespace game::model
