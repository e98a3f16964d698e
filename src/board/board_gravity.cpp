/*
 * Makes objects fall one tile per pass and refills the top row. ApplyGravity lets DropObjects hand
 * each object to its next tile, while MoveStoneRoutine moves the picture there over several
 * frames. A tile therefore owns its object before that object arrives, and the Moving flag tells
 * the two states apart. LandObjects ends the falling animation of objects with nowhere left to go.
 */
#include <algorithm>

#include "board/board.h"
#include "board/objects/stone.h"
#include "board/tile_generator.h"
#include "engine/core/time.h"
#include "foundation/config/config.h"

namespace game {

using namespace engine;

void Board::ApplyGravity() {
  moving = true;
  SpawnStones();
  const int moves = DropObjects();
  // Dropping may have emptied top cells, and these are refilled within the same pass.
  SpawnStones();
  LandObjects();
  moving = moves > 0 || stonesMoving > 0;
  // Blocks, claws, jelly and walls can change between passes, so path answers are kept for one
  // pass at most.
  std::ranges::fill(straightPathCache, Path::Unknown);
}

/// Goes up each column, so that all of a resting column drops in one step.
int Board::DropObjects() {
  int moves = 0;
  for (std::size_t i = 0; i < boardTiles.size(); ++i) {
    Tile& tile = *boardTiles[i];
    TileCache& cache = tileCache[i] = {};
    if (!tile.HasFallingStoneOrBlock()) continue;
    cache.tile = NextTileGravity(tile);
    // The answer stays usable for LandObjects if there was no target or the move was refused.
    // After a successful move the tile's content has changed, so it must be worked out again.
    cache.valid = !cache.tile || !MoveStone(tile, *cache.tile);
    if (!cache.valid) ++moves;
  }
  return moves;
}

void Board::LandObjects() {
  for (std::size_t i = 0; i < boardTiles.size(); ++i) {
    const Tile& tile = *boardTiles[i];
    if (!tile.HasFallingStoneOrBlock() || ObjectMoving(*tile.stone)) continue;
    if (!(tileCache[i].valid ? tileCache[i].tile : NextTileGravity(tile))) AnimTriggerEnd(tile);
  }
}

void Board::SpawnStones() {
  for (int x = 0; x < width; ++x) {
    Tile& top = GetTileUnsafe(x, height - 1);
    if (top.stone) continue;
    Stone& stone = TileGenerator::NewRandomStone(top, top.Host().Position() + Vec2(0, Config::TileSizeY), colors);
    AnimTriggerStart(stone);
    StartRoutine(MoveStoneRoutine(stone));
  }
}

Tile* Board::NextTileGravity(const Tile& start) {
  struct Way {
    TileDirection direction;
    int dx;
  };
  static constexpr std::array<Way, 3> Ways{
      {{TileDirection::Bottom, 0}, {TileDirection::BottomLeft, -1}, {TileDirection::BottomRight, 1}}};

  const int y = start.coord.y - 1;
  for (const auto& [direction, dx] : Ways) {
    const int x = start.coord.x + dx;
    if (!Contains(x, y) || GetTileUnsafe(x, y).stone) continue;
    // A hole that will be filled from straight above is left to that.
    if (dx != 0 && HasStraightPathUp(x, y)) continue;
    if (!IsMovementBlocked(direction, IsWalled(start.coord), IsWalled(x, y))) return &GetTileUnsafe(x, y);
  }
  return nullptr;
}

// Tells whether stones can reach this cell straight from above, and remembers the answer for each
// cell it visits. With height 7, asking about (2,3) climbs to row 7 and marks rows 3 to 6 Open. A
// block at (2,5) closes rows 3 to 5 instead, so the hole at (2,3) may be filled diagonally from
// (1,4) or (3,4).
bool Board::HasStraightPathUp(int x, int y) {
  if (y >= height) return true;
  Path& path = straightPathCache[Index(x, y)];
  if (path == Path::Unknown) {
    const Tile& tile = GetTileUnsafe(x, y);
    const bool shut =
        tile.HasBlock() || tile.IsClawed() || tile.JellyTurns() > 0 || HasAny(IsWalled(x, y), TileSide::Top);
    path = !shut && HasStraightPathUp(x, y + 1) ? Path::Open : Path::Closed;
  }
  return path == Path::Open;
}

bool Board::MoveStone(Tile& from, Tile& to) {
  if (!from.HasFallingStoneOrBlock() || ObjectMoving(*from.stone) || to.IsFlagged(BOFlags::Moving)) return false;
  BreakChainAt(from);
  // The old tile lets go first, and PutOn must precede the routine, which measures its way to the
  // object's new tile.
  BoardObject& object = *std::exchange(from.stone, nullptr);
  object.PutOn(to);
  AnimTriggerStart(object);
  StartRoutine(MoveStoneRoutine(object));
  return true;
}

/// Takes an object to the centre of the tile that it already belongs to.
Routine Board::MoveStoneRoutine(Ref<BoardObject> stone) {
  SetObjectMoving(*stone, true);
  const int life = stone->Life();
  const Vec2 from = stone->Host().LocalPosition();
  const float duration = Distance(stone->Host().Position(), stone->tile->Host().Position()) / Config::TileFallSpeed;

  // It ends a frame early rather than overshoot.
  for (float elapsed = Time::Delta(); elapsed + Time::Delta() <= duration; elapsed += Time::Delta()) {
    // With a duration of 0.25 and frames of 0.1, one step reaches 40 percent and the next frame
    // puts the object at the centre.
    stone->Host().SetLocalPosition(Lerp(from, Vec2(0), elapsed / duration));
    co_await NextFrame();
    // Pooled on the way and perhaps already out again as another stone: its flag is no longer ours, the count is.
    if (!stone || stone->Life() != life) {
      --stonesMoving;
      co_return;
    }
  }
  stone->Host().SetLocalPosition({0, 0});
  SetObjectMoving(*stone, false);
}

// The flag belongs to the object, while the counter holds the routines under way and keeps the
// board moving. Each start needs exactly one matching end, or ApplyGravity would never report a
// resting board.
void Board::SetObjectMoving(BoardObject& object, bool value) {
  object.SetFlag(BOFlags::Moving, value);
  stonesMoving += value ? 1 : -1;
}

bool Board::ObjectMoving(const BoardObject& object) { return object.IsFlagged(BOFlags::Moving); }

void Board::AnimTriggerStart(BoardObject& stone) {
  // An object that falls through several tiles starts its animation once, as the flag stays set
  // until it lands.
  if (stone.IsFlagged(BOFlags::AnimFalling)) return;
  stone.SetFlag(BOFlags::AnimFalling);
  if (stone.State() == BOAnimState::Default) stone.StartFall();
}

void Board::AnimTriggerEnd(const Tile& tile) {
  if (!tile.IsFlagged(BOFlags::AnimFalling)) return;
  tile.stone->ClearFlag(BOFlags::AnimFalling);
  if (tile.stone->State() == BOAnimState::Fall) tile.stone->StopFall();
}

}  // namespace game
