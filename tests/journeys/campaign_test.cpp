#include "drive/campaign.h"

#include "game_support/game_support.h"
#include "model/player_manager.h"

namespace game {
namespace {

TEST(Campaign, ABotPlaysTheFirstLevelsFromTheMapByTapsAlone) {
  test::StartGame();
  EXPECT_EQ(drive::Campaign(3).Play(), 3);
  EXPECT_EQ(model::PlayerManager::LastLevelID(GameManager::Player().get()), 3);
}

}  // namespace
}  // namespace game
