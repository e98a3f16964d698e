/*
 * Turns pointer input into a chain of selected tiles and resolves that chain on release. While the
 * pointer is down, FollowPointer extends or shortens the chain and refreshes the previews of its
 * special stones. On release, StoppedSelection either drops a chain that is too short or pauses
 * the board and starts DeselectRoutine, which removes the stones. selectedTiles and
 * selectedSpecials are stacks that must be pushed and popped together.
 */
#include <algorithm>

#include "board/board.h"
#include "board/objects/special_stone.h"
#include "board/tutorial/board_tutorial.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "flow/game_manager.h"
#include "foundation/core/utils_input.h"
#include "model/player_manager.h"

namespace game {

using namespace engine;

namespace {
constexpr float FlashSeconds = 0.25f;
}

// With no chain held, this falls back on the end of the previous one, saved by ResetSelection.
Ref<Tile> Board::LastTileSelected() const { return NumTilesSelected() > 0 ? selectedTiles.Peek() : lastTileBackup; }

bool Board::IsTileSelected(IntPosition pos) const {
  return std::ranges::any_of(selectedTiles, [pos](const auto& tile) { return tile->coord == pos; });
}

void Board::TouchControls() {
  if (Utils::GetTouchCount() > 0) {
    FollowPointer(Utils::GetTouch(0).position);
  } else if (NumTilesSelected() > 0) {
    StoppedSelection();
  }
}

void Board::DesktopControls() {
  if (Utils::GetMouseButton(0)) {
    FollowPointer(Utils::GetMousePosition());
  } else if (NumTilesSelected() > 0) {
    StoppedSelection();
  }
}

void Board::FollowPointer(Vec2 screenPoint) {
  GetCurrentTile(screenPoint);
  // A special is pushed along with its tile, so whenever this loop has work there is a chain end
  // to peek at.
  for (const auto& special : selectedSpecials) special->Preview(selectedTiles.Peek()->coord);
}

Ref<Tile> Board::GetCurrentTile(Vec2 screenPoint) {
  const auto hit = Collider::At(Camera::MainView().ScreenToWorld(screenPoint), MaskOf(Layer::Tiles));
  const Ref<Tile> tile = hit ? hit->Host().Get<Tile>() : nullptr;
  if (!tile || !tile->IsSelectable()) return nullptr;

  if (NumTilesSelected() == 0) {
    if (!tile->IsSelectableAsFirst() || tile->GetColor() == StoneColor::Null) return nullptr;
    SelectTile(*tile);
    StartedSelection(*tile);
    return tile;
  }

  const Ref<Tile> last = selectedTiles.Peek();
  if (!tile->HasStoneOfColor(last->GetColor())) return nullptr;
  // A tile already in the chain must be dealt with before CanStep, or it could be pushed a second
  // time.
  if (DeselectTileUntil(*tile)) return tile;
  if (!CanStep(*last, *tile)) return last;
  SelectTile(*tile);
  return tile;
}

bool Board::CanStep(const Tile& from, const Tile& to) const {
  if (!to.IsSelectable() || !to.HasStoneOfColor(from.GetColor())) return false;

  const auto isOtherSpecial = [](const auto& tile) {
    return tile->IsSpecial() && !tile->HasStoneOfType(StoneType::Converter);
  };
  if (to.HasStoneOfType(StoneType::Converter) && std::ranges::any_of(selectedTiles, isOtherSpecial)) return false;

  bool reached = false;
  IterateSurroundingTilesWithWalls(&from, [&](const Tile& neighbour, TileDirection) {
    // Returning false ends the walk as soon as `to` turns up among the neighbours.
    reached = &neighbour == &to;
    return !reached;
  });
  return reached;
}

void Board::SelectTile(Tile& tile) {
  if (!tile.stone) return;
  if (const auto special = tile.GetSpecial()) selectedSpecials.Push(special);
  tile.stone->Selected(true);
  selectedTiles.Push(tile);
}

/// Steps back when `next` is the tile before the last. Returns whether it is in the chain at all.
bool Board::DeselectTileUntil(const Tile& next) {
  // With A, B, C drawn, moving back to B drops C. Moving straight to A drops nothing, but still
  // returns true, so the caller adds no tile.
  if (NumTilesSelected() >= 2 && selectedTiles.PeekOffset(1).Get() == &next) {
    const Tile& last = *selectedTiles.Peek();
    if (last.GetSpecial()) selectedSpecials.Pop();
    last.stone->Deselected();
    selectedTiles.Pop();
  }
  return TileStackContains(selectedTiles, next);
}

void Board::StartedSelection(Tile& tile) {
  spreadingBlocksDestroyed = 0;
  lastAction = 0;
  StopHintAnimation();
  if (tutorial) tutorial->SetPaused(true);
  OnStartedSelection.Raise(tile);
}

void Board::StoppedSelection() {
  // Both counts are taken first because DropChain empties selectedTiles.
  const int num = NumTilesSelected();
  const auto nstatic = std::ranges::count_if(selectedTiles, [](const auto& tile) { return tile->IsStatic(); });
  if (num < minimumSelection) {
    DropChain();
  } else {
    SetPaused(true, true, false);
    if (tutorial) tutorial->Destroy();
    StartRoutine(DeselectRoutine());
    ResetToNormal();
  }
  OnStoppedSelection.Raise(num, static_cast<int>(nstatic));
}

void Board::DropChain() {
  for (const auto& tile : selectedTiles) {
    if (tile->stone) tile->stone->Deselected();
  }
  for (const auto& special : selectedSpecials) special->Deselected();
  if (tutorial) tutorial->SetPaused(false);
  // The reset comes last, since the loops above still need both stacks.
  ResetSelection();
}

/// A crush or a late refill can take a stone from under the finger, and what is left is no longer the chain drawn.
void Board::BreakChainAt(const Tile& tile) {
  if (!TileStackContains(selectedTiles, tile)) return;
  DropChain();
  OnStoppedSelection.Raise(0, 0);
}

void Board::ResetSelection() {
  // The end is saved before the stacks are emptied. If they are already empty, LastTileSelected
  // returns the backup itself, so a repeated reset keeps it.
  lastTileBackup = LastTileSelected();
  selectedTiles.Reset();
  selectedSpecials.Reset();
}

Routine Board::DeselectRoutine() {
  // The chain is copied and the selection cleared before the first wait. Otherwise the controls
  // would find tiles still selected in a later frame and release the same chain again.
  const TileList chain(selectedTiles.begin(), selectedTiles.end());
  ResetSelection();

  for (const auto& tile : chain) {
    // Specials that do not explode flash one after another, so two of them delay the first removal
    // by 0.5 seconds.
    if (!tile->GetSpecial() || StoneTypeExt::DoesExplode(tile->stone->type)) continue;
    tile->GetSpecial()->PlayFlashAnimation();
    co_await Seconds(FlashSeconds);
  }
  for (int i = 0; i < std::ssize(chain); ++i) {
    // A stone may have gone during the waits or through an earlier removal, so each tile is
    // checked again. The index tells Remove the stone's place in the chain.
    if (chain[i]->HasStone()) chain[i]->stone->Remove(RMFlags::Selected, i);
  }
}

void Board::ResetToNormal() {
  const auto manager = GameManager::PlayerManager();
  if (tutorial && manager && manager->IsInTutorial()) tutorial->Destroy();
}

}  // namespace game
