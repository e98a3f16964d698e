#pragma once

#include "engine/scene/component.h"

namespace game {

// SEAM
class BoosterManager : public engine::Component {
 public:
  engine::Event<int> EventBoosterSpawnedOnBoard;

  int PlayerBoosterCount(int) const { return 0; }
  int PlayerFreeBoosterForCurrentGameLevel(int) const { return 0; }
  void ConsumeActiveBoosters() {}
  int WinStreakLevel() const { return 0; }
  bool IsWSBonusActiveForCurrentGameLevel() const { return false; }
  bool IsWSIncrementEnabledForGameLevel(int) const { return false; }
  float WSBonusGoldMultiplier() const { return 1; }
  void IncreaseWinStreakLevel() {}
  void ResetWinStreak() {}
};

}  // namespace game
