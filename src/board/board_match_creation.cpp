/*
 * Changes the board so that a chain becomes possible when the player has none. CreateMatch tries
 * its steps in turn, from swapping existing stones, through recolouring one and then two, to
 * removing a block, and stops at the first success. The steps work directly on the board and share
 * the match chain, which also keeps them from using a tile twice. If every step fails, the battle
 * is lost.
 */
#include <algorithm>

#include "board/board.h"
#include "board/surroundings.h"
#include "board/tile_generator.h"
#include "foundation/core/log.h"

namespace game {

namespace {

/// Whether `action` succeeds for a neighbour that is in reach, holds a stone and is not yet in `match`.
bool AnyNeighbour(const Board& board, const Tile& mid, const Board::Chain& match,
                  const std::function<bool(Tile&)>& action) {
  // The two callbacks use opposite signs: an action returns true when it has succeeded, whereas a
  // visitor returns true to go on. A refused neighbour therefore leads to the next one.
  bool done = false;
  board.IterateSurroundingTilesWithWalls(&mid, [&](Tile& tile, TileDirection) {
    done = tile.HasStone() && !Board::TileStackContains(match, tile) && action(tile);
    return !done;
  });
  return done;
}

}  // namespace

/// A step may claim success without leaving a chain; the next search then brings it here again.
bool Board::CreateMatch(TileSpan tiles, Chain& match) {
  // The first two steps only rearrange stones, so a colour with fewer than MINIMUM_SELECTION of
  // them cannot succeed and is left out.
  std::vector<StoneColor> plentiful;
  for (const StoneColor color : StoneColors) {
    const auto hasColor = [color](const auto& tile) { return tile->HasStoneOfColor(color); };
    if (std::ranges::count_if(tiles, hasColor) >= MINIMUM_SELECTION) plentiful.push_back(color);
  }

  Log::d("Try pair match");
  // Trying a colour changes the board, so it matters that any_of stops at the first success.
  if (std::ranges::any_of(plentiful, [&](auto color) { return TryPairMatch(color, tiles, match, false); })) return true;
  Log::d("Try moving match");
  if (std::ranges::any_of(plentiful, [&](auto color) { return TryMovingMatch(color, match); })) return true;
  Log::d("Try pair match by creating");
  // The third stone is made here, so scarce colours qualify as well.
  if (std::ranges::any_of(StoneColors, [&](auto color) { return TryPairMatch(color, tiles, match, true); }))
    return true;
  Log::d("Try magic match");
  if (MagicMatch(tiles, match)) return true;
  Log::w("Could not create a magic match. Try removing blocks.");
  // A removed block counts as success although it yields no chain yet; stones first have to fall
  // into the gap.
  if (TryRemovingBlocks() || MagicMatch(tiles, match)) return true;

  Log::e("Could not create new magic match. Aborting.");
  SetPaused(true, true, false);
  surroundings::LoseBattle();
  return false;
}

/// Finds two of the colour side by side, and brings or creates a third.
bool Board::TryPairMatch(StoneColor color, TileSpan tiles, Chain& match, bool create) {
  const auto createThird = [&](Tile& third) {
    // Special stones are not overwritten; the search moves on to another neighbour.
    if (third.IsSpecial()) return false;
    ReplaceStone(third, color);
    return true;
  };
  const auto bringThird = [&](Tile& third) {
    for (const auto& spare : GetTilesOfColor(color, BOFlags::CanFall)) {
      // Taking a stone of the pair itself would only break the pair up.
      if (TileStackContains(match, *spare)) continue;
      SwapStones(third, *spare, false);
      return true;
    }
    return false;
  };
  // The order of these tests matters: SearchFrom has to put the pair into match before
  // AnyNeighbour uses match to leave those two tiles out.
  return std::ranges::any_of(tiles, [&](const auto& tile) {
    return tile->HasStoneOfColor(color) && tile->IsSelectableAsFirst() && tile->CanFall() &&
           SearchFrom(*tile, match, 2) && AnyNeighbour(*this, *tile, match, [&](Tile& third) {
             return create ? createThird(third) : bringThird(third);
           });
  });
}

/// Moves two stones of the colour next to a third.
bool Board::TryMovingMatch(StoneColor color, Chain& match) {
  const TileList stones = GetTilesOfColor(color, BOFlags::CanFall);
  const auto bring = [&](std::size_t index, Tile& place) {
    if (!place.CanFall()) return false;
    if (place.HasStoneOfType(StoneType::Converter) && TileStackContainsFlags(match, BOFlags::Special)) return false;
    // The index wraps round, so with four stones and i = 3 the helpers are stones 0 and 1. An
    // empty list never gets here, which keeps the divisor above zero.
    const auto& source = stones[index % stones.size()];
    SwapStones(*source, place, false);
    match.Push(source);
    return true;
  };
  for (std::size_t i = 0; i < stones.size(); ++i) {
    // Remains of the previous attempt would block tiles for this one.
    match.Reset();
    match.Push(stones[i]);
    const bool made = AnyNeighbour(*this, *stones[i], match, [&](Tile& second) {
      return bring(i + 1, second) &&
             AnyNeighbour(*this, second, match, [&](Tile& third) { return bring(i + 2, third); });
    });
    if (made) return true;
  }
  return false;
}

/// Gives two stones the colour of a third.
bool Board::MagicMatch(TileSpan tiles, Chain& match) {
  // The first stone keeps its colour, and a neighbour and a neighbour of that neighbour are
  // replaced to suit it. Special stones may start the chain but are not replaced.
  return std::ranges::any_of(tiles, [&](const auto& first) {
    if (!first->HasStone()) return false;
    match.Reset();
    match.Push(first);
    const auto repaint = [&](Tile& tile) {
      if (tile.IsSpecial()) return false;
      ReplaceStone(tile, first->GetColor());
      match.Push(tile);
      return true;
    };
    return AnyNeighbour(*this, *first, match,
                        [&](Tile& second) { return repaint(second) && AnyNeighbour(*this, second, match, repaint); });
  });
}

bool Board::TryRemovingBlocks() {
  constexpr std::array Removable{StoneType::FallingBlock, StoneType::Block, StoneType::DoubleBlock,
                                 StoneType::SpreadingBlock};
  // Goes from the top row down and removes a single block per call, so the board changes as little
  // as possible before the next search.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      Tile& tile = GetTileUnsafe(x, y);
      if (std::ranges::none_of(Removable, [&](StoneType type) { return tile.HasStoneOfType(type); })) continue;
      ClearTile(tile);
      return true;
    }
  }
  return false;
}

void Board::ReplaceStone(Tile& tile, StoneColor color) {
  // A tile holds one object, so the old one has to go before the new stone is made.
  ClearTile(tile);
  TileGenerator::NewStone(tile, StoneType::Normal, color, colors);
}

}  // namespace game
