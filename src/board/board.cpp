/*
 * Runs the board's frame loop and holds its tile lookups and its switches for pausing and input.
 * The fixed step reads the input and then applies gravity, and `paused` stops both. Update goes on
 * regardless, removing stones and drawing the chain. The switches also set `moving`, which keeps
 * input waiting after a resume.
 */
#include "board/board.h"

#include "board/board_overlay.h"
#include "board/objects/stone.h"
#include "board/tutorial/board_tutorial.h"
#include "effects/screen/tile_particles.h"
#include "engine/core/time.h"
#include "flow/game_camera.h"
#include "flow/game_manager.h"
#include "flow/game_state.h"
#include "foundation/content/content_manager.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(Board);

void Board::Awake() {
  constexpr int ParticlesInAdvance = 5;
  tileParticles = {ContentManager::GetTemplate<TileParticles>("TileParticles"), ParticlesInAdvance,
                   Object::Create("TileParticles", this)};
  // Also clears the last search result in the game state, so the board starts with no match on
  // record.
  SetMinimumSelection(MINIMUM_SELECTION);
  overlay = BoardOverlay::InScene();
  if (const auto camera = GameManager::MainCamera()) camera->AddResolutionListener({this, &Board::PositionBoard});
}

void Board::OnDestroy() {
  if (overlay) overlay->Brighten();
  // Paired with Awake, so that a later change of resolution does not call a board that is gone.
  if (const auto camera = GameManager::MainCamera()) camera->RemoveResolutionListener(this);
  if (tutorial) tutorial->Destroy();
}

void Board::FixedUpdate() {
  if (paused) return;
  if (inputEnabled && !moving) HasTouchScreen() ? TouchControls() : DesktopControls();
  // A release pauses the board within this very step.
  if (!paused) ApplyGravity();
}

void Board::Update() {
  lastAction += Time::Delta();
  // Must run while paused too: releasing a chain pauses the board, and its stones are removed
  // during that pause.
  stoneRemover.ProcessFrame(*this);
  DrawSelection();
  DrawFadeOut();
}

// The index alone would not catch a bad cell: with a height of 8, (0, 8) gives 8, which is the
// tile at (1, 0).
Ref<Tile> Board::GetTile(int x, int y) const { return Contains(x, y) ? boardTiles[Index(x, y)] : nullptr; }

const TileInfo* Board::GetTileInfo(IntPosition pos) const {
  return Contains(pos.x, pos.y) ? &tileInfos[Index(pos.x, pos.y)] : nullptr;
}

Board::TileList Board::GetTilesOfColor(StoneColor color, BOFlags anyOf) const {
  TileList found;
  for (const auto& tile : boardTiles) {
    if (tile->HasStoneOfColor(color) && HasAny(tile->stone->Flags(), anyOf)) found.push_back(tile);
  }
  return found;
}

void Board::ResetBoardSprites() {
  for (const auto& tile : boardTiles) {
    if (tile->HasStone()) tile->stone->Host().SetLocalPosition({0, 0});
  }
}

void Board::SetPaused(bool value, bool withDim, bool gradient) {
  lastAction = 0;
  moving = !value;
  paused = value;
  // While input is off the overlay is left as it is, so a dim set by SetBoadInputEnabled outlasts
  // a resume.
  if (withDim && inputEnabled) paused ? overlay->Dim(gradient) : overlay->Brighten();
}

void Board::SetBoadInputEnabled(bool enable, bool withDim, bool gradient) {
  lastAction = 0;
  moving = enable;
  inputEnabled = enable;
  if (withDim) enable ? overlay->Brighten() : overlay->Dim(gradient);
}

bool Board::HasTouchScreen() const { return GameManager::GameState().hasTouchScreen; }

bool Board::HasMatches() const { return GameManager::GameState().hasMatches; }

void Board::SetMinimumSelection(int value) {
  minimumSelection = value;
  GameState& gs = GameManager::GameState();
  // A chain found under the old minimum may be too short for the new one, so it is dropped.
  gs.hasMatches = false;
  gs.match = Chain(value);
}

void Board::StoneDestroyed(Stone& stone) { OnObjectDestroyed.Raise(stone); }

}  // namespace game
