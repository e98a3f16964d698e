#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

class BoosterPresenter;
class WinStreakLevelPresenter;

/// One level of the win streak in its popup: the level's badge, its gold bonus and its free boosters.
class WinStreakBonusLinePresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// The halo marks the current level.
  void Present(int winStreakIndex, bool active);
  /// Slots beyond the boosters, or without a known booster, are hidden.
  void PresentFreeBoosters(const std::vector<int>& boosterIDs) const;

  int Index() const { return index; }
  int Level() const { return index + 1; }

 private:
  void Awake() override;

  /// The level less one; below 0 the line waits to be presented.
  int index = -1;
  engine::Ref<WinStreakLevelPresenter> icon;
  engine::Ref<engine::Label> goldLabel;
  std::vector<engine::Ref<BoosterPresenter>> boosters;
};

}  // namespace game
