#pragma once

#include "board/objects/booster_stone.h"

namespace game {

/// Removes every loose stone of its chain's colour.
class MegaGemBooster : public BoosterStone {
 private:
  engine::Routine OnSelected() override;
  Area AreaAround(IntPosition pos) const override;
  void Hit(Tile& tile, int selectedIndex) override;

  /// Where it was first selected; it is not renewed when the stone moves or is reused.
  IntPosition boosterPosition = IntPosition::Invalid;
};

}  // namespace game
