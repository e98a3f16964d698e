#pragma once

#include "board/objects/booster_stone.h"

namespace game {

/// Clears the row and the column through the end of its chain.
class DoubleRocketBooster : public BoosterStone {
 public:
  void Bind(engine::Fields& fields) override;

 private:
  Area AreaAround(IntPosition pos) const override;
  bool Selects(const Tile& tile) const override;
  void Hit(Tile& tile, int selectedIndex) override;
  void Fire() override;

  float fxActivateDurationWhenNotLastSelection = 1;
};

}  // namespace game
