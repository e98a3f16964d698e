#pragma once

#include "board/tile_side.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class IslandAssets;

/// Stands on one side of its tile, and stops chains and falling objects until it is destroyed.
class Wall : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void Init(TileSide side, int level, IslandAssets& assets);

  /// The matches that it still takes; negative when it is unbreakable.
  int Level() const { return level; }
  /// A stone beside it was removed.
  void MatchNear();

 private:
  engine::Sprite GetWallSprite() const;
  void Eradicate();

  engine::Ref<IslandAssets> assets;
  engine::Ref<engine::SpriteRenderer> srenderer;
  engine::Ref<engine::SpriteRenderer> animSprite;
  TileSide side = TileSide::Null;
  int level = 0;
};

}  // namespace game
