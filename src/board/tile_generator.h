#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/objects/object_flags.h"
#include "board/stone_type.h"
#include "engine/scene/object.h"

namespace game {

class Block;
class Hero;
class IslandAssets;
class Stone;
class Tile;

/// Remembers the pool that its object returns to.
class PooledObject : public engine::Component {
 public:
  std::string asset;
};

/// Makes every stone and block, as a child of its tile and as that tile's object, and keeps removed stones for reuse.
class TileGenerator {
 public:
  /// Starts a level with empty pools.
  static void Init(engine::AnyObject parent, engine::Ref<IslandAssets> assets);

  // Stones. A `Null` colour is drawn from `limit`; a hero picks the template of its special stone's level.
  static Stone& NewRandomStone(Tile& tile, engine::Vec2 pos, StoneColor limit);
  static Stone& NewStone(Tile& tile, StoneType type, StoneColor color, StoneColor limit,
                         BOFlags modifiers = BOFlags::None, const Hero* hero = nullptr);
  static Stone& NewStoneAt(Tile& tile, engine::Vec2 pos, StoneType type, StoneColor color, StoneColor limit,
                           BOFlags modifiers, const Hero* hero);
  static std::string AssetName(StoneType type, StoneColor color, const Hero* hero);

  // Blocks
  static Block& NewBlock(Tile& tile, StoneType type, BOFlags modifiers = BOFlags::None);
  static Block& NewSkinnedBlock(Tile& tile, std::string_view asset);

  // The pools
  static engine::Object& GetFromPool(std::string_view asset);
  static void PutIntoPool(engine::Object& object);

 private:
  static inline std::map<std::string, std::vector<engine::Ref<engine::Object>>, std::less<>> pools;
  static inline engine::Ref<engine::Object> poolFolder;
  static inline engine::Ref<IslandAssets> islandAssets;
};

}  // namespace game
