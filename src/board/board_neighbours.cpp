/*
 * Answers which tiles adjoin a tile and which of them can be reached past walls. GetWalls merges
 * the walls stored on both sides of an edge, IsWalled turns them into a set of sides, and
 * IsMovementBlocked judges a step from those sets. The iterating methods build on one another,
 * each filtering what the one below offers. Their visitors return true to go on and false to end
 * the whole walk.
 */
#include "board/board.h"
#include "board/wall.h"
#include "foundation/core/log.h"

namespace game {

namespace {

struct Neighbour {
  TileDirection direction;
  IntPosition offset;
};

/// Every search and scan inherits this order.
constexpr std::array<Neighbour, 8> Neighbours{{
    {TileDirection::BottomLeft, {-1, -1}},
    {TileDirection::Left, {-1, 0}},
    {TileDirection::TopLeft, {-1, 1}},
    {TileDirection::Bottom, {0, -1}},
    {TileDirection::Top, {0, 1}},
    {TileDirection::BottomRight, {1, -1}},
    {TileDirection::Right, {1, 0}},
    {TileDirection::TopRight, {1, 1}},
}};

/// A diagonal step can go round its corner two ways, and is cut when each of them meets a wall.
bool IsCornerCut(TileSide vertical, TileSide horizontal, TileSide current, TileSide next) {
  // Going from (3,4) to (2,3) can lead down and then left, or left and then down. A wall under
  // (3,4) shuts the first way, as does one on the right of (2,3), but the step stays possible
  // until the second way is shut too.
  const auto isShut = [&](TileSide first, TileSide second) {
    return HasAny(current, first) || HasAny(next, TileSideExt::Opposite(second));
  };
  return isShut(vertical, horizontal) && isShut(horizontal, vertical);
}

}  // namespace

// A wall may be stored in either of the two cells it separates, so callers should ask here rather
// than read a tile's own walls. A cell off the board has none.
Tile::Walls Board::GetWalls(int x, int y) const {
  if (!Contains(x, y)) return {};
  Tile::Walls walls = GetTileUnsafe(x, y).walls;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    // At the edge the index offset would not lead to a neighbour.
    if (TileSideExt::EdgeTile({x, y}, width, height, TileSides[i])) continue;
    const Tile* neighbour = boardTiles[Index(x, y) + TileSideExt::Offset(TileSides[i], height)].Get();
    // Opposite sides lie two places apart: 0 faces 2, and 3 faces 1.
    const std::size_t facing = (i + 2) % walls.size();
    // The neighbour can still be null while the board is being built, because CreateTile already
    // asks for walls then.
    if (neighbour && neighbour->walls[facing]) walls[i] = neighbour->walls[facing];
  }
  return walls;
}

TileSide Board::IsWalled(int x, int y) const {
  const Tile::Walls walls = GetWalls(x, y);
  TileSide sides = TileSide::Null;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    if (walls[i]) sides |= TileSides[i];
  }
  return sides;
}

bool Board::IsMovementBlocked(TileDirection dir, TileSide current, TileSide next) {
  switch (dir) {
    // For straight steps the current cell's sides suffice, since IsWalled already includes the
    // neighbour's facing wall.
    case TileDirection::Top: return HasAny(current, TileSide::Top);
    case TileDirection::Right: return HasAny(current, TileSide::Right);
    case TileDirection::Bottom: return HasAny(current, TileSide::Bottom);
    case TileDirection::Left: return HasAny(current, TileSide::Left);
    case TileDirection::TopLeft: return IsCornerCut(TileSide::Top, TileSide::Left, current, next);
    case TileDirection::TopRight: return IsCornerCut(TileSide::Top, TileSide::Right, current, next);
    case TileDirection::BottomLeft: return IsCornerCut(TileSide::Bottom, TileSide::Left, current, next);
    case TileDirection::BottomRight: return IsCornerCut(TileSide::Bottom, TileSide::Right, current, next);
    default: return false;
  }
}

void Board::IterateSurroundingTiles(const Tile* mid, const NeighbourVisitor& visit) const {
  if (!mid) return;
  for (const auto& [direction, offset] : Neighbours) {
    const auto tile = GetTile(mid->coord + offset);
    // GetTile yields nothing off the board, so edge tiles simply get fewer visits.
    if (tile && !visit(*tile, direction)) return;
  }
}

void Board::IterateSurroundingTilesWithWalls(const Tile* mid, const NeighbourVisitor& visit) const {
  if (!mid) return;
  const TileSide walls = IsWalled(mid->coord);
  IterateSurroundingTiles(mid, [&](Tile& tile, TileDirection direction) {
    // A blocked tile returns true, which skips it without ending the walk.
    return IsMovementBlocked(direction, walls, IsWalled(tile.coord)) || visit(tile, direction);
  });
}

void Board::IterateSurroundingAvailableTilesWithWalls(const Tile* mid, std::span<const Chain> forbidden,
                                                      const NeighbourVisitor& visit, bool trace) const {
  IterateSurroundingTilesWithWalls(mid, [&](Tile& tile, TileDirection direction) {
    const bool taken = AlreadyListed(tile, forbidden);
    if (trace) Log::d("Neighbour %@ is %@", tile.coord.ToString(), taken ? "taken" : "available");
    // A tile found in a forbidden chain is skipped in the same way.
    return taken || visit(tile, direction);
  });
}

// Visits the square around mid without regard to walls, column by column: up to 8 tiles for n = 1
// and 24 for n = 2.
void Board::IterateSurroundingTilesN(const Tile* mid, int n, const std::function<bool(Tile&)>& visit) const {
  if (!mid) return;
  for (int dx = -n; dx <= n; ++dx) {
    for (int dy = -n; dy <= n; ++dy) {
      const auto tile = GetTile(mid->coord + IntPosition(dx, dy));
      if (tile && tile.Get() != mid && !visit(*tile)) return;
    }
  }
}

}  // namespace game
