/*
 * Makes a booster blast a full row and column, and shows the rockets where the chain ended rather
 * than where the booster lies.
 */
#include "board/objects/double_rocket_booster.h"

#include "board/board.h"
#include "board/objects/stone.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(DoubleRocketBooster);

void DoubleRocketBooster::Bind(Fields& fields) {
  BoosterStone::Bind(fields);
  fields("fxActivateDurationWhenNotLastSelection", fxActivateDurationWhenNotLastSelection);
}

BlastStone::Area DoubleRocketBooster::AreaAround(IntPosition pos) const {
  const Board& board = GetBoard();
  Area area;
  for (int y = 0; y < board.Height(); ++y) area.push_back(board.GetTile(pos.x, y));
  for (int x = 0; x < board.Width(); ++x) area.push_back(board.GetTile(x, pos.y));
  return area;
}

bool DoubleRocketBooster::Selects(const Tile& tile) const {
  // Boosters are tested apart because they lack the SelectableAsFirst flag.
  return tile.IsSelectable() && (tile.IsSelectableAsFirst() || tile.IsBooster());
}

void DoubleRocketBooster::Hit(Tile& tile, int selectedIndex) {
  if (StripCover(tile, selectedIndex)) return;
  // Breakable goes first: such a tile gets a hit through MatchNear, even if it is selectable.
  if (tile.IsFlagged(BOFlags::Breakable)) {
    tile.stone->MatchNear();
  } else if (tile.IsSelectable()) {
    tile.stone->Remove(RMFlags::ByBomb, selectedIndex);
  }
}

/// Away from the chain's end, the rockets are seen to start there.
void DoubleRocketBooster::Fire() {
  const Ref<Tile> chainEnd = GetBoard().LastTileSelected();
  // On its own tile the effect already plays in the right place.
  if (chainEnd == parent->tile || !fxActivate) return;
  // The copy is made before the change to Idle switches the original off.
  fxActivate->Instantiate(chainEnd).DestroyAfter(fxActivateDurationWhenNotLastSelection);
  SetFxState(FxState::Idle);
}

}  // namespace game
