/*
 * Finishes a turn after a chain has been resolved: frees declawed stones, lets the board settle,
 * then lets a spreading block grow. UnpauseAfter fixes that order and raises OnCurrentTurnEnded
 * last.
 */
#include <ranges>

#include "board/board.h"
#include "board/objects/block.h"
#include "board/surroundings.h"
#include "board/tile_generator.h"
#include "effects/anim/anim_util.h"
#include "engine/tween/tweens.h"
#include "foundation/config/colors.h"
#include "foundation/core/list_extensions.h"

namespace game {

using namespace engine;

Routine Board::UnpauseAfter(float seconds) {
  // Half of the given time is waited, so 1 means 0.5 seconds.
  co_await Seconds(seconds / 2);
  // The stones gain CanFall before the board is unpaused.
  ProcessDeclawedBlocks();
  SetPaused(false, true, false);
  // At least one frame passes before `moving` is tested, which gives the board a chance to start
  // falling.
  do {
    co_await NextFrame();
  } while (moving);
  while (surroundings::HeroesAreReviving()) co_await NextFrame();
  ProcessSpreadingBlocks();
  while (moving && paused) co_await NextFrame();
  OnCurrentTurnEnded.Raise();
}

void Board::ProcessDeclawedBlocks() {
  for (const auto& tile : boardTiles) {
    if (!tile->IsOfType(BOFlags::DeClaw)) continue;
    tile->stone->ClearFlag(BOFlags::DeClaw);
    tile->stone->SetFlag(BOFlags::CanFall);
  }
}

void Board::ProcessSpreadingBlocks() {
  // Destroying a spreading block holds back the growth. The count is cleared when the next chain
  // starts.
  if (spreadingBlocksDestroyed > 0) return;
  TileList sources;
  for (const auto& tile : boardTiles) {
    const auto block = tile->stone.As<Block>();
    if (block && block->special && block->Spreads()) sources.push_back(tile);
  }
  ListExtensions::Shuffle(sources);
  // Sources are tried in random order until one succeeds, so at most one block is added per turn.
  for (const auto& source : sources | std::views::reverse) {
    if (SpreadFrom(*source)) return;
  }
}

/// Walls do not stop it.
bool Board::SpreadFrom(const Tile& source) {
  if (source.stone.As<Block>()->WasHitInThisChain()) return false;
  Tile* target = nullptr;
  IterateSurroundingTiles(&source, [&](Tile& tile, TileDirection) {
    if (!tile.HasBlock()) target = &tile;
    return !target;
  });
  if (!target) return false;

  // The target's old content is cleared before the new block takes the tile.
  ClearTile(*target);
  Block& block = TileGenerator::NewBlock(*target, StoneType::SpreadingBlock);
  block.Host().SetLocalScale(0);
  tween::Scale(block, 1, 0.5f).SetEase(Ease::OutBack);
  AnimUtil::PlayRingAnimation(target->AnimSprite(), Colors::Red);
  return true;
}

}  // namespace game
