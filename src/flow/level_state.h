#pragma once

#include "engine/core/ref.h"
#include "model/fwd.h"

namespace game {

class Background;
class Battle;
class Board;
class GameRoot;
class IslandAssets;

/// The running level. When the game scene is reloaded under it, it stays until the next start, with its handles null.
class LevelState {
 public:
  int levelID = -1;

  engine::Ref<GameRoot> root;
  engine::Ref<Board> board;
  engine::Ref<Battle> battle;
  engine::Ref<Background> background;
  engine::Ref<IslandAssets> assets;

  // The player's records
  model::Shared<model::Level> level;
  model::Shared<model::Island> island;
};

}  // namespace game
