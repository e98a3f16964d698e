#include <cmath>

#include "drive/autoplay.h"
#include "flow/game_manager.h"
#include "foundation/content/level_info.h"
#include "game_support/game_support.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"

namespace game {
namespace {

/// The card levels that the campaign counts on: one every two islands and a half.
int CardLevelOn(int island) { return 1 + static_cast<int>(std::lround(0.4 * (island - 1))); }

/// Every hero that the levels before it hand out, at the card and team levels of its island.
void ReadyForLair(int lair) {
  const int island = (lair - 1) / Config::NumLevelPerIsland + 1;
  test::StartGame();
  model::PlayerManager& manager = *GameManager::PlayerManager();
  for (int id = 1; id < lair; ++id) {
    const int hero = GameManager::GetLevel(id)->heroRewardID;
    if (hero > 0 && !manager.HasHero(hero)) manager.AddHeroCard(GameManager::HeroWithID(hero), 1);
  }
  for (int id = 1; id <= Config::NumberOfHeroes; ++id) {
    if (const auto hero = manager.HeroWithID(id)) hero->Level = CardLevelOn(island);
  }
  GameManager::Player()->Team->Level = island;
}

// Won or lost, each dragon's fight must come to an end that the player can leave.
TEST(Bosses, ABotFightsEveryIslandsDragonToAnEnd) {
  for (int island = 1; island <= Config::NumIslands; ++island) {
    const int lair = island * Config::NumLevelPerIsland;
    SCOPED_TRACE("island " + std::to_string(island));
    ReadyForLair(lair);
    test::StartLevel(lair);
    const bool won = drive::Bot().Fight();
    GameManager::StopLevel(won, false);
    test::Step(2);
  }
}

}  // namespace
}  // namespace game
