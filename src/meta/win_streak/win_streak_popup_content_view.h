#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class WinStreakBonusLinePresenter;
class WinStreakGaugePresenter;
class WinStreakTimerPresenter;

/// The win streak's popup: a line for each level, with the current one lit, the gauge of the level reached and the
/// time left. It follows the end of the streak while it is open.
class WinStreakPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void Present();
  /// -1 lights none.
  void PresentLines(int currentWinStreakIndex) const;
  void OnWinStreakEnd();

 private:
  void Awake() override;
  void OnDestroy() override { streakStopped.Reset(); }

  std::vector<engine::Ref<WinStreakBonusLinePresenter>> winStreaks;
  engine::Ref<WinStreakGaugePresenter> gauge;
  engine::Ref<WinStreakTimerPresenter> timer;

  engine::Subscription streakStopped;
};

}  // namespace game
