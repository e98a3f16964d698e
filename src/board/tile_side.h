#pragma once

#include <array>

#include "engine/core/enum.h"
#include "foundation/core/int_position.h"

namespace game {

/// A set of a cell's sides.
enum class TileSide {
  Null = 0,
  Top = 1,
  Right = 2,
  Bottom = 4,
  Left = 8,
  TopLeft = Top | Left,
  TopRight = Top | Right,
  BottomLeft = Bottom | Left,
  BottomRight = Bottom | Right,
};
ENGINE_ENUM(TileSide, Null, Top, Right, Bottom, Left, TopLeft, TopRight, BottomLeft, BottomRight)
ENGINE_FLAGS(TileSide)

/// In the order in which a cell keeps its walls.
inline constexpr std::array TileSides{TileSide::Top, TileSide::Right, TileSide::Bottom, TileSide::Left};

/// Where a neighbouring cell lies.
enum class TileDirection { Null, Top, Right, Bottom, Left, TopLeft, TopRight, BottomLeft, BottomRight };
ENGINE_ENUM(TileDirection, Null, Top, Right, Bottom, Left, TopLeft, TopRight, BottomLeft, BottomRight)

/// These know single sides only: a corner lies on no edge, has no opposite and leads nowhere.
namespace TileSideExt {

constexpr bool EdgeTile(IntPosition pos, int width, int height, TileSide side) {
  switch (side) {
    case TileSide::Top: return pos.y + 1 == height;
    case TileSide::Right: return pos.x + 1 == width;
    case TileSide::Bottom: return pos.y == 0;
    case TileSide::Left: return pos.x == 0;
    default: return false;
  }
}

constexpr TileSide Opposite(TileSide side) {
  switch (side) {
    case TileSide::Top: return TileSide::Bottom;
    case TileSide::Right: return TileSide::Left;
    case TileSide::Bottom: return TileSide::Top;
    case TileSide::Left: return TileSide::Right;
    default: return TileSide::Null;
  }
}

/// The step to the neighbour in an array whose index is y + x * height.
constexpr int Offset(TileSide side, int height) {
  switch (side) {
    case TileSide::Top: return 1;
    case TileSide::Right: return height;
    case TileSide::Bottom: return -1;
    case TileSide::Left: return -height;
    default: return 0;
  }
}

}  // namespace TileSideExt

namespace TileDirectionExt {
constexpr bool IsStraight(TileDirection dir) { return dir >= TileDirection::Top && dir <= TileDirection::Left; }
}  // namespace TileDirectionExt

}  // namespace game
