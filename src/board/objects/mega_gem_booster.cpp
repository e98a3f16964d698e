/*
 * Collects the tiles of the chain's colour across the board, wherever the chain ends, and removes
 * the stones on them as bomb hits.
 */
#include "board/objects/mega_gem_booster.h"

#include "board/board.h"
#include "board/objects/stone.h"

namespace game {

ENGINE_COMPONENT(MegaGemBooster);

engine::Routine MegaGemBooster::OnSelected() {
  if (boosterPosition == IntPosition::Invalid) boosterPosition = parent->tile->coord;
  return BoosterStone::OnSelected();
}

BlastStone::Area MegaGemBooster::AreaAround(IntPosition) const {
  Area area = GetBoard().GetTilesOfColor(chainColor, BOFlags::CanFall);
  // Other boosters stay, as do ghosted, jellied and clawed stones; the booster's own cell is let
  // through by its remembered position.
  std::erase_if(area, [this](const auto& tile) {
    return (tile->IsBooster() && tile->coord != boosterPosition) || tile->IsGhosted() || tile->JellyTurns() > 0 ||
           tile->IsClawed();
  });
  return area;
}

void MegaGemBooster::Hit(Tile& tile, int selectedIndex) {
  if (Selects(tile)) tile.stone->Remove(RMFlags::ByBomb, selectedIndex);
}

}  // namespace game
