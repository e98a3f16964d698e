/*
 * Binds the sprites and wall lists of an island look to authored fields of the same names, all of
 * them required.
 */
#include "foundation/content/island_assets.h"

#include "engine/scene/fields.h"

namespace game {

ENGINE_COMPONENT(IslandAssets);

void IslandAssets::Bind(engine::Fields& fields) {
  fields.Required("BGBottom", BGBottom);
  fields.Required("Block1Sprite", Block1Sprite);
  fields.Required("Block2Sprite", Block2Sprite);
  fields.Required("Block3Sprite", Block3Sprite);
  fields.Required("BlockNSprite", BlockNSprite);
  fields.Required("BlockFallSprite", BlockFallSprite);
  fields.Required("Square0Sprite", Square0Sprite);
  fields.Required("Square1Sprite", Square1Sprite);
  // The order of these lists matters: level -1, the unbreakable wall, is entry 0, and level 2 is
  // entry 3.
  fields.Required("WallBottomLevels", WallBottomLevels);
  fields.Required("WallLeftLevels", WallLeftLevels);
  fields.Required("WallRightLevels", WallRightLevels);
  fields.Required("WallTopLevels", WallTopLevels);
}

}  // namespace game
