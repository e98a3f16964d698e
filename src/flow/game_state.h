#pragma once

#include <map>

#include "engine/core/ref.h"
#include "foundation/core/stack.h"
#include "model/shared.h"

namespace game {

class Tile;
struct LevelInfo;

/// What lasts for the whole run beside the player.
struct GameState {
  bool hasTouchScreen = false;

  /// Every authored level, by identifier.
  std::map<int, model::Shared<const LevelInfo>> levels;
  /// The highest identifier outside the tutorial.
  int lastLevel = -1;

  // The board's own: the chain that its last search found
  bool hasMatches = false;
  container::Stack<engine::Ref<Tile>> match;
};

}  // namespace game
