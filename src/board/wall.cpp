/*
 * Shows a wall and wears it down. Init sets side, level and pictures; each MatchNear then takes
 * one level off and has Eradicate play the burst and change the picture, until level 0 removes the
 * object.
 */
#include "board/wall.h"

#include "board/flip_book.h"
#include "board/surroundings.h"
#include "engine/scene/fields.h"
#include "flow/sound.h"
#include "foundation/content/island_assets.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(Wall);

namespace {

constexpr float BurstDistance = 0.75f;
constexpr float BurstScale = 0.5f;
/// It goes on blocking for this long.
constexpr float CrumbleSeconds = 0.5f;

// Top gives {0, 1} and Left {-1, 0}, so the burst is shifted towards the wall's side.
Vec2 Towards(TileSide side) {
  return {HasAny(side, TileSide::Right) - HasAny(side, TileSide::Left),
          HasAny(side, TileSide::Top) - HasAny(side, TileSide::Bottom)};
}

}  // namespace

void Wall::Bind(Fields& fields) {
  fields("srenderer", srenderer);
  fields("animSprite", animSprite);
}

void Wall::Init(TileSide newSide, int newLevel, IslandAssets& islandAssets) {
  side = newSide;
  level = newLevel;
  assets = islandAssets;
  srenderer->SetSprite(GetWallSprite());
  animSprite->Host().SetLocalPosition(Towards(side) * BurstDistance);
  animSprite->Host().SetLocalScale(BurstScale);
}

// The lists start with level -1: an unbreakable wall takes entry 0, and level 2 takes entry 3.
Sprite Wall::GetWallSprite() const {
  switch (side) {
    case TileSide::Top: return assets->WallTopLevels.at(level + 1);
    case TileSide::Right: return assets->WallRightLevels.at(level + 1);
    case TileSide::Bottom: return assets->WallBottomLevels.at(level + 1);
    case TileSide::Left: return assets->WallLeftLevels.at(level + 1);
    default: return {};
  }
}

void Wall::MatchNear() {
  // Holds for unbreakable walls and for one already crumbling, whose burst and destruction are
  // thus not started again.
  if (level <= 0) return;
  --level;
  Eradicate();
}

void Wall::Eradicate() {
  PlayFlipBook(animSprite, "explosion_block");
  surroundings::PlaySound(Sound::Game_WallBreak);
  // At level 0 the picture vanishes at once, while the object lasts long enough for the burst to
  // be seen.
  srenderer->SetSprite(level > 0 ? GetWallSprite() : Sprite());
  if (level == 0) Host().DestroyAfter(CrumbleSeconds);
}

}  // namespace game
