#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace game {

/// The sprites of one island look, on the template that `Config::AssetStringForIsland` names.
class IslandAssets : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// The ground behind the board.
  engine::Sprite BGBottom;

  // Blocks, by strength and kind
  engine::Sprite Block1Sprite;
  engine::Sprite Block2Sprite;
  engine::Sprite Block3Sprite;
  engine::Sprite BlockNSprite;
  engine::Sprite BlockFallSprite;

  // Cells, which alternate
  engine::Sprite Square0Sprite;
  engine::Sprite Square1Sprite;

  // Walls, by level + 1: the unbreakable one is the first
  std::vector<engine::Sprite> WallBottomLevels;
  std::vector<engine::Sprite> WallLeftLevels;
  std::vector<engine::Sprite> WallRightLevels;
  std::vector<engine::Sprite> WallTopLevels;
};

}  // namespace game
