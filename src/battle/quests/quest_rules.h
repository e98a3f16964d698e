#pragma once

#include <functional>

#include "board/stone_type.h"

namespace game {

class Board;
class BoardObject;
class Tile;

/// The tests that the level quests share. See level_quests.h for what sharing and covering a colour mean.
namespace QuestRules {

constexpr bool Shares(StoneColor color, StoneColor quests) { return HasAny(color, quests); }
constexpr bool Covers(StoneColor color, StoneColor quests) { return HasAll(color, quests); }

/// The colour of a destroyed object: a stone's own, and Null for anything else.
StoneColor ColorOf(const BoardObject& object);
/// Whether the tile holds an object of the kind whose colour covers `color`.
bool HoldsKind(const Tile& tile, StoneType type, StoneColor color);
/// The tiles that pass, over the whole board.
int CountTiles(const Board& board, const std::function<bool(const Tile&)>& passes);

}  // namespace QuestRules
}  // namespace game
