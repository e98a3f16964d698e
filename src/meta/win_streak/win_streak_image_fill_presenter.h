#pragma once

#include "meta/win_streak/win_streak_ratio_presenter.h"

namespace game {

/// The filling of the win streak's gauge: from `minRatio` of the image to `maxRatio`.
class WinStreakImageFillPresenter : public WinStreakRatioPresenter {
 public:
  WinStreakImageFillPresenter() : WinStreakRatioPresenter(0, 1) {}

  void Bind(engine::Fields& fields) override;

 private:
  void Show(engine::Image& shown, float fill) override;
};

}  // namespace game
