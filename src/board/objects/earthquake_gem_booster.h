#pragma once

#include "board/objects/booster_stone.h"
#include "board/objects/stone_remover.h"

namespace game {

/// Hits random cells, and has the whole removal run outwards from itself in rings.
class EarthquakeGemBooster : public BoosterStone, public IStoneRemoveSorter {
 public:
  static constexpr float SEQ_DELAY = 0.2f;
  /// The width of a ring, in squared cells.
  static constexpr int SEQ_ORDER_GROUP = 3;
  /// How many stones may follow the first of a frame.
  static constexpr int SEQ_COUNT = 4;

  void Bind(engine::Fields& fields) override;
  /// The cells are drawn when it fires, so there is nothing to show.
  void Preview(IntPosition) override {}

  int Priority() const override;
  std::optional<StoneRemoveSequence> Sort(const StoneRemoveSequence& seq) const override;

 private:
  void OnEnableStone() override;
  Area AreaAround(IntPosition pos) const override;
  void Hit(Tile& tile, int selectedIndex) override;
  void ShowBlast(IntPosition pos) override;

  int minExplosion = 7;
  /// Excluded.
  int maxExplosion = 10;
  int explosionSize = 0;
};

}  // namespace game
