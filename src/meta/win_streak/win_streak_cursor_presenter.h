#pragma once

#include "meta/win_streak/win_streak_ratio_presenter.h"

namespace game {

/// The cursor beside the win streak's gauge, which rises with the level: from `minY` to `maxY`, in anchored units.
class WinStreakCursorPresenter : public WinStreakRatioPresenter {
 public:
  WinStreakCursorPresenter() : WinStreakRatioPresenter(0, 0) {}

  void Bind(engine::Fields& fields) override;

 private:
  void Show(engine::Image& shown, float y) override;
};

}  // namespace game
