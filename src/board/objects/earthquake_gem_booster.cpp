/*
 * Strikes a random set of tiles outside the chain and sends the removals outward from the booster.
 * The number of tiles is drawn when the stone is enabled, AreaAround picks them, and ShowBlast
 * registers the booster as a sorter, whose Sort orders the removals by distance and spaces them
 * out.
 */
#include "board/objects/earthquake_gem_booster.h"

#include <algorithm>
#include <limits>

#include "board/board.h"
#include "board/objects/stone.h"
#include "board/surroundings.h"
#include "effects/screen/fx_utils.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "flow/sound.h"
#include "foundation/core/mersenne_twister.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(EarthquakeGemBooster);

void EarthquakeGemBooster::Bind(Fields& fields) {
  BoosterStone::Bind(fields);
  fields("minExplosion", minExplosion);
  fields("maxExplosion", maxExplosion);
}

void EarthquakeGemBooster::OnEnableStone() {
  BoosterStone::OnEnableStone();
  explosionSize = Random().Range(minExplosion, maxExplosion);
}

BlastStone::Area EarthquakeGemBooster::AreaAround(IntPosition) const {
  const Board& board = GetBoard();
  // The chain has been reset by now, so only its slots still tell which tiles it held.
  const Board::TileSpan chain = board.SelectedTiles();
  Area candidates;
  for (const auto& tile : board.Tiles()) {
    if (std::ranges::find(chain, tile) != chain.end()) continue;
    if (Selects(*tile) || tile->IsFlagged(BOFlags::Breakable)) candidates.push_back(tile);
  }
  // With 3 candidates and a size of 5 it takes all 3. Past this point the candidates outnumber the
  // draws, so the list cannot run empty.
  if (explosionSize >= std::ssize(candidates)) return candidates;

  Area area;
  while (std::ssize(area) < explosionSize) {
    const auto drawn = candidates.begin() + MersenneTwister::generate_uniformi(0, std::ssize(candidates) - 1);
    area.push_back(*drawn);
    // Drawn tiles leave the list, so none comes up twice.
    candidates.erase(drawn);
  }
  return area;
}

void EarthquakeGemBooster::Hit(Tile& tile, int selectedIndex) {
  if (StripCover(tile, selectedIndex)) return;
  if (tile.IsSelectable()) {
    tile.stone->Remove(RMFlags::ByBomb, selectedIndex);
  } else if (tile.IsFlagged(BOFlags::Breakable)) {
    tile.stone->MatchNear();
  }
}

void EarthquakeGemBooster::ShowBlast(IntPosition) {
  GetBoard().StoneRemover().AddSorter({this, *this});
  FXUtils::CameraShake(2);
  surroundings::PlaySound(Sound::Game_Bomb_Around);
}

int EarthquakeGemBooster::Priority() const { return parent->tile && parent->IsFlagged(BOFlags::Selected) ? 101 : 100; }

std::optional<StoneRemoveSequence> EarthquakeGemBooster::Sort(const StoneRemoveSequence& seq) const {
  // Without a tile there is no centre to measure from, so no order is offered.
  if (!parent->tile) return std::nullopt;
  const auto distanceSquared = [center = parent->tile->coord](const StoneRemoval& entry) {
    // Sends entries without a place on the board to the end.
    if (!entry.IsValid() || !entry.stone->tile) return std::numeric_limits<int>::max();
    const IntPosition way = entry.stone->tile->coord - center;
    return way.x * way.x + way.y * way.y;
  };
  StoneRemoveSequence sorted = seq;
  std::ranges::stable_sort(sorted, {}, distanceSquared);

  int ring = 0;
  int run = 0;
  for (StoneRemoveSeqEntry& entry : sorted) {
    const int ownRing = distanceSquared(entry) / SEQ_ORDER_GROUP;
    // A wait falls where a farther ring begins or the run is full. The waiting entry is not
    // counted in the run: if SEQ_COUNT were 3, entries 1 to 3 of ring 0 get no delay, 4 waits, and
    // 5 to 7 get none.
    const bool waits = ownRing > ring || run == SEQ_COUNT;
    entry.delay = waits ? SEQ_DELAY : 0;
    run = waits ? 0 : run + 1;
    ring = ownRing;
  }
  return sorted;
}

}  // namespace game
