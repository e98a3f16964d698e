/*
 * Runs the area effect of a blast stone, from preview to release. Preview marks and multiplies the
 * area around the chain's end, and withdraws the old area when that end moves. Activate applies
 * the effect for good and passes each occupied tile to the subclass's Hit. oldPosition and
 * wasMultiplied record what the preview has done, so that it can be undone once and not applied
 * twice.
 */
#include "board/objects/blast_stone.h"

#include "board/board.h"
#include "board/objects/stone.h"
#include "engine/scene/fields.h"

namespace game {

namespace {
bool Qualifies(const Tile& tile) { return tile.IsSelectableAsFirst() && tile.stone->TakesMultiplier(); }
}  // namespace

void BlastStone::Bind(engine::Fields& fields) {
  SpecialStone::Bind(fields);
  fields("multiplier", multiplier);
}

void BlastStone::OnEnableStone() {
  parent->ClearFlag(BOFlags::Booster | BOFlags::Triggered);
  oldPosition = IntPosition::Invalid;
  wasMultiplied = false;
}

bool BlastStone::Selects(const Tile& tile) const { return tile.IsSelectableAsFirst() && tile.IsSelectable(); }

/// Selecting another blast stone starts its own preview, so previews spread.
void BlastStone::Preview(IntPosition pos) {
  // The old area must be withdrawn before oldPosition changes, because DeselectPreview computes it
  // from there.
  if (oldPosition != pos) DeselectPreview();
  const Area area = AreaAround(pos);
  SelectMultipliers(pos, area);
  oldPosition = pos;
  for (const auto& tile : area) {
    tile->SelectedByBomb();
    if (PreviewSelects(*tile)) tile->stone->Selected(false);
  }
}

void BlastStone::DeselectPreview() {
  if (oldPosition == IntPosition::Invalid) return;
  const Area area = AreaAround(oldPosition);
  for (const auto& tile : area) {
    tile->DeselectedByBomb();
    // What is already on its way out has charged its hero for good.
    if (tile->IsFlagged(BOFlags::MarkedForRemove)) continue;
    // Tiles of the drawn chain and the centre stay selected; the preview did not bring them in.
    if (!GetBoard().IsTileSelected(tile->coord) && tile->coord != oldPosition && Selects(*tile))
      tile->stone->Deselected();
  }
  DeselectMultipliers(area);
}

void BlastStone::SelectMultipliers(IntPosition pos, const Area& area) {
  // Preview can run every frame, so the flag lets the multiplier through once until it is
  // withdrawn. A stone that does not multiply never sets it.
  if (!Multiplies() || std::exchange(wasMultiplied, true)) return;
  ApplyMultiplierToTile(*GetBoard().GetTile(pos), true);
  for (const auto& tile : area) ApplyMultiplierToTile(*tile, false);
}

void BlastStone::DeselectMultipliers(const Area& area) {
  if (!std::exchange(wasMultiplied, false)) return;
  ResetMultiplierOnTile(*GetBoard().GetTile(oldPosition));
  for (const auto& tile : area) ResetMultiplierOnTile(*tile);
}

/// A stone counts only what it gains: the chain's end has already counted its own step once when it was selected.
void BlastStone::ApplyMultiplierToTile(Tile& tile, bool select) const {
  // With multiplier 3, a tile already at 1 gains 3 - 1 - 1 = 1 and raises one event. A second
  // blast of equal strength gains 0 and changes nothing.
  const int added = multiplier - 1 - tile.GetMultiplier();
  if (!Qualifies(tile) || added <= 0) return;
  Tile::MultiplyStone(tile.stone.Get(), multiplier - 1, false);
  // An unselected tile in the area gets the multiplier but raises no event here.
  if (!select && !tile.IsSelected()) return;
  for (int i = 0; i < added; ++i) GetBoard().OnTileSelected.Raise(tile);
}

void BlastStone::ResetMultiplierOnTile(Tile& tile) const {
  if (!Qualifies(tile)) return;
  const int before = tile.GetMultiplier();
  Tile::ResetMultiplier(tile.stone.Get(), 0);
  if (!tile.IsSelected()) return;
  // One event is raised for each step lost, which balances those raised when the steps were
  // gained: falling from 2 to 0 raises two.
  for (int i = tile.GetMultiplier(); i < before; ++i) GetBoard().OnTileDeselected.Raise(tile);
}

void BlastStone::Activate(IntPosition pos, int selectedIndex) {
  parent->SetFlag(BOFlags::Booster);
  // If Trigger refuses, the area is neither multiplied nor hit.
  if (!Trigger()) return;
  Fire();
  const Area area = AreaAround(pos);
  // After a preview this does nothing, as the flag is already set. A stone set off without a
  // preview gets its multiplication here.
  SelectMultipliers(pos, area);
  for (const auto& tile : area) {
    tile->DeselectedByBomb();
    // An earlier hit may have emptied a tile, so the stone is checked each time. The blast stone's
    // own tile is left out.
    if (tile->stone && tile != parent->tile) Hit(*tile, selectedIndex);
  }
  ShowBlast(pos);
}

bool BlastStone::StripCover(const Tile& tile, int selectedIndex) {
  if (!tile.IsGhosted() && tile.JellyTurns() == 0) return false;
  // A ghosted stone loses its ghost first, even if it is jellied too; the jelly waits for another
  // call.
  tile.stone->Remove(tile.IsGhosted() ? RMFlags::DeGhost : RMFlags::DeJelly, selectedIndex);
  return true;
}

}  // namespace game
