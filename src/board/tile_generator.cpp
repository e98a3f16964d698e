/*
 * Hands out stones and blocks from pools keyed by asset name. Stone requests end in NewStoneAt and
 * block requests in NewSkinnedBlock; both take an object from GetFromPool, place it on its tile
 * and then give it the level's assets. PutIntoPool is the way back, and finds the right list
 * through the PooledObject that GetFromPool attached. The state is static and shared by all
 * callers, so Init has to run before the first request of a level.
 */
#include "board/tile_generator.h"

#include "battle/actors/hero.h"
#include "board/objects/block.h"
#include "board/objects/stone.h"
#include "board/tile.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/island_assets.h"
#include "foundation/core/random_utils.h"
#include "model/hero.h"
#include "model/hero_equip.h"

namespace game {

using namespace engine;

namespace {

/// Whatever number the level gives.
constexpr int JellyLayers = 2;

void ResetPose(Object& object) {
  object.SetLocalPosition({0, 0});
  object.SetLocalScale(1);
  object.SetLocalRotation(0);
}

// Puts the object on its tile first and resets the pose afterwards, so that the zero position is
// measured from its new place.
void Place(BoardObject& object, Tile& tile, std::string name) {
  object.PutOn(tile);
  ResetPose(object.Host());
  object.Host().SetLayer(Layer::Stones);
  object.Host().SetName(std::move(name));
}

// One cover at most: a stone flagged both Clawed and Ghosted only gets the claw.
void ApplyCover(Stone& stone, BOFlags modifiers) {
  if (HasAny(modifiers, BOFlags::Clawed)) {
    Tile::ClawStone(&stone);
  } else if (HasAny(modifiers, BOFlags::Ghosted)) {
    Tile::GhostStone(&stone);
  } else if (HasAny(modifiers, BOFlags::Jelly)) {
    Tile::JellyStone(&stone, JellyLayers);
  }
}

// A field value of 0 means no multiplier and leaves the object as it is.
void ApplyMultiplier(BoardObject& object, BOFlags modifiers) {
  if (const int multiplier = FieldValue(modifiers, BOFlags::Multiplier)) Tile::MultiplyStone(&object, multiplier, true);
}

}  // namespace

// The lists are emptied along with the change of folder, so nothing pooled before this call is
// handed out after it.
void TileGenerator::Init(AnyObject parent, Ref<IslandAssets> assets) {
  poolFolder = Object::Create("TilePool", parent);
  pools.clear();
  islandAssets = std::move(assets);
}

Stone& TileGenerator::NewRandomStone(Tile& tile, Vec2 pos, StoneColor limit) {
  return NewStoneAt(tile, pos, StoneType::Normal, StoneColor::Null, limit, BOFlags::None, nullptr);
}

Stone& TileGenerator::NewStone(Tile& tile, StoneType type, StoneColor color, StoneColor limit, BOFlags modifiers,
                               const Hero* hero) {
  Stone& stone = NewStoneAt(tile, tile.Host().Position(), type, color, limit, modifiers, hero);
  // Exactly, or the tile would not count as free.
  stone.Host().SetLocalPosition({0, 0});
  return stone;
}

// A hero's stone level becomes part of the name: level 3 appends "3". Each level thereby has its
// own template and its own pool.
std::string TileGenerator::AssetName(StoneType type, StoneColor color, const Hero* hero) {
  const std::string name = StoneTypeExt::ToAssetString(type, color);
  return hero ? name + std::to_string(hero->Model->Hero()->GetStoneLevel()) : name;
}

Stone& TileGenerator::NewStoneAt(Tile& tile, Vec2 pos, StoneType type, StoneColor color, StoneColor limit,
                                 BOFlags modifiers, const Hero* hero) {
  // A set of colours names the template of its highest.
  if (color == StoneColor::Null) color = RandomUtils::GenerateColorMask(limit);
  // Must follow the draw of the colour, because the name selects both the pool and the template
  // that the stone is repainted from.
  const std::string asset = AssetName(type, color, hero);

  Stone& stone = *GetFromPool(asset).Get<Stone>();
  Place(stone, tile, "Stone");
  // Must follow Place, whose reset would otherwise leave the stone at the tile's origin instead of
  // at `pos`.
  stone.Host().SetPosition(pos);
  stone.SetAssets(islandAssets);
  // A converter may have repainted it in its last life.
  const Stone& original = *ContentManager::GetTemplate<Stone>(asset);
  stone.Repaint(original.color, original.sprite, original.spriteSelected);
  // A reused stone may still show the special sprite and text of its former use. Not every stone
  // has a text.
  stone.SpecialRenderer()->SetSprite({});
  if (stone.SpecialText()) stone.SpecialText()->SetText("");

  ApplyCover(stone, modifiers);
  ApplyMultiplier(stone, modifiers);
  return stone;
}

Block& TileGenerator::NewBlock(Tile& tile, StoneType type, BOFlags modifiers) {
  Block& block = NewSkinnedBlock(tile, StoneTypeExt::ToAssetString(type, StoneColor::Null));
  ApplyMultiplier(block, modifiers);
  return block;
}

Block& TileGenerator::NewSkinnedBlock(Tile& tile, std::string_view asset) {
  Block& block = *GetFromPool(asset).Get<Block>();
  Place(block, tile, "Block");
  block.SetAssets(islandAssets);
  return block;
}

// Takes the object returned last, or instantiates the template when the list is missing or empty.
// The caller must still place and dress it, since a reused object keeps its former state.
Object& TileGenerator::GetFromPool(std::string_view asset) {
  if (const auto pool = pools.find(asset); pool != pools.end() && !pool->second.empty()) {
    Object& object = *pool->second.back();
    pool->second.pop_back();
    object.SetActive(true);
    return object;
  }
  Object& object = Templates::Get(asset).Instantiate(poolFolder);
  object.Add<PooledObject>().asset = asset;
  return object;
}

// Takes only objects that came from GetFromPool, as the key is read from their PooledObject. Being
// inactive is the mark of lying in a pool, which is why GetFromPool activates an object before
// handing it out.
void TileGenerator::PutIntoPool(Object& object) {
  // Pooled twice, one object would be handed out twice.
  if (!object.IsActive()) return;
  object.SetParent(poolFolder, Keep::Local);
  ResetPose(object);
  object.SetActive(false);
  pools[object.Get<PooledObject>()->asset].push_back(object);
}

}  // namespace game
