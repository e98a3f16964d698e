/*
 * Finds chains of same-coloured neighbouring stones by a depth-first walk over the tiles. The Find
 * methods choose the starts and what to keep; SearchFrom sets up the chain and DetectSingleMatch
 * extends it recursively. The walk shares state through each tile's MatchLevel, written when the
 * tile is pushed, so marks left by earlier searches are overwritten before they are read. It is
 * greedy: it returns one path per start, not the best of all paths.
 */
#include <algorithm>

#include "board/board.h"
#include "engine/core/strings.h"
#include "foundation/core/log.h"

namespace game {

namespace {

/// The search then goes on until it is stuck.
constexpr int NoTarget = -1;

bool CanStartChain(const Tile& tile) { return tile.IsSelectable() && tile.IsSelectableAsFirst(); }

}  // namespace

// Stops at the first start that yields a chain of minimumSelection tiles, so `match` then holds
// exactly that chain. If no tile can start one, `match` is left untouched.
bool Board::FindMatch(TileSpan tiles, Chain& match, bool trace) const {
  return std::ranges::any_of(tiles, [&](const auto& tile) {
    return CanStartChain(*tile) && SearchFrom(*tile, match, minimumSelection, {}, trace);
  });
}

bool Board::FindLongestMatch(TileSpan tiles, Chain& match) const {
  match.Reset();
  Chain path;
  for (const auto& tile : tiles) {
    if (!tile->HasStone() || !tile->IsSelectable()) continue;
    SearchFrom(*tile, path, NoTarget);
    // A strict comparison keeps the earlier chain when two are equally long.
    if (path.Length() > match.Length()) match = path;
  }
  return match.Length() >= minimumSelection;
}

std::vector<Board::Chain> Board::FindMatchLists(TileSpan tiles, int minLength) const {
  std::vector<Chain> matches;
  Chain path;
  for (const auto& tile : tiles) {
    // A tile in a listed chain is not tried as a start, and the search is given those chains as
    // forbidden. A path below minLength is not listed, so its tiles stay open to later starts.
    if (!CanStartChain(*tile) || AlreadyListed(*tile, matches)) continue;
    SearchFrom(*tile, path, NoTarget, matches);
    if (path.Length() >= minLength) matches.emplace_back(TileList(path.begin(), path.end()));
  }
  return matches;
}

/// The start shares depth 0 with its neighbours, so the first of them takes its place: a chain need not hold it.
bool Board::SearchFrom(Tile& start, Chain& match, int target, std::span<const Chain> forbidden, bool trace) const {
  match.Reset();
  match.Push(start);
  start.MatchLevel = 0;
  return DetectSingleMatch(start, match, target, 0, forbidden, trace);
}

/// Backs up only from a tile that led nowhere at all. A failed search leaves its last path on `match`.
bool Board::DetectSingleMatch(const Tile& tile, Chain& match, int target, int level, std::span<const Chain> forbidden,
                              bool trace) const {
  if (level == target || !match.At(0)->IsSelectableAsFirst() || tile.HasBlock()) return false;
  // Read before the loop, since at level 0 the first neighbour replaces the tile at index 0.
  const StoneColor color = match.At(0)->GetColor();

  bool found = false;
  const auto tryNeighbour = [&](Tile& next, TileDirection) {
    if (TileStackContains(match, next) || !next.IsSelectable() || !next.HasStoneOfColor(color)) return true;
    if (next.HasStoneOfType(StoneType::Converter) && TileStackContainsFlags(match, BOFlags::Special)) return true;

    next.MatchLevel = level;
    // Two tiles of one level are alternatives, so the new one replaces the old. From start A with
    // neighbour B, B takes A's place at level 0; B's neighbour C is then added at level 1, giving
    // B, C.
    if (match.Peek()->MatchLevel == level) match.Pop();
    match.Push(next);
    if (trace) Log::d("Chain so far: %@", DebugTileStackList({&match, 1}));
    found = match.Length() == target || DetectSingleMatch(next, match, target, level + 1, forbidden, trace);
    // The next neighbour is tried only while the top still has this level, that is, when the
    // deeper call pushed nothing.
    return !found && match.Peek()->MatchLevel == level;
  };
  IterateSurroundingAvailableTilesWithWalls(&tile, forbidden, tryNeighbour, trace);
  return found;
}

bool Board::AlreadyListed(const Tile& tile, std::span<const Chain> matches) {
  return std::ranges::any_of(matches, [&](const Chain& chain) { return TileStackContains(chain, tile); });
}

bool Board::TileStackContains(const Chain& chain, const Tile& tile) {
  return std::ranges::any_of(chain, [&](const auto& link) { return link.Get() == &tile; });
}

bool Board::TileStackContainsFlags(const Chain& chain, BOFlags flags) {
  return std::ranges::any_of(chain, [&](const auto& link) { return link->IsOfType(flags); });
}

bool Board::TileStackContainsType(const Chain& chain, StoneType type) {
  return std::ranges::any_of(chain, [&](const auto& link) { return link->HasStoneOfType(type); });
}

std::string Board::DebugTileList(TileSpan tiles) {
  std::vector<std::string> cells;
  for (const auto& tile : tiles) cells.push_back(tile->coord.ToString());
  return engine::Join(cells, " ");
}

std::string Board::DebugTileStackList(std::span<const Chain> chains) {
  std::vector<std::string> rows;
  // Slots can reach beyond the chain's length, so the view is cut to the tiles in use.
  for (const Chain& chain : chains) rows.push_back(DebugTileList(chain.Slots().first(chain.Length())));
  return engine::Join(rows, "\n");
}

}  // namespace game
