/*
 * Small tests on stones, tiles and the whole board that keep no state of their own.
 */
#include "battle/quests/quest_rules.h"

#include <algorithm>

#include "board/board.h"
#include "board/objects/stone.h"
#include "board/tile.h"

namespace game::QuestRules {

StoneColor ColorOf(const BoardObject& object) {
  const auto* stone = dynamic_cast<const Stone*>(&object);
  return stone ? stone->color : StoneColor::Null;
}

bool HoldsKind(const Tile& tile, StoneType type, StoneColor color) {
  return tile.HasStoneOfType(type) && Covers(tile.GetColor(), color);
}

// Null entries are skipped before `passes` is called, so it can take its tile by reference.
int CountTiles(const Board& board, const std::function<bool(const Tile&)>& passes) {
  return static_cast<int>(
      std::ranges::count_if(board.Tiles(), [&](const engine::Ref<Tile>& tile) { return tile && passes(*tile); }));
}

}  // namespace game::QuestRules
