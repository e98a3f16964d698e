#include "game_support/game_support.h"

#include "flow/game_state.h"
#include "foundation/content/level_info.h"
#include "yaml/yaml.h"

namespace test {

using game::GameManager;

int AddLevel(std::string_view yaml) {
  if (!GameManager::MainCamera()) StartGame();
  const auto level = std::make_shared<const game::LevelInfo>(game::LevelInfo::Read(yaml::Parse(yaml, "test level")));
  GameManager::GameState().levels[level->levelID] = level;
  return level->levelID;
}

}  // namespace test
