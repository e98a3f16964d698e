#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace game {

// SEAM
/// One tower of the world map.
class LevelView : public engine::Component {
 public:
  /// The tower while its level is to be won, and once it is won.
  struct LevelSprites {
    engine::Sprite normal;
    engine::Sprite defeated;
  };

  /// A tower that monsters hold; the level's popup names it so.
  bool evil = true;
  LevelSprites levelSprites;
};

}  // namespace game
