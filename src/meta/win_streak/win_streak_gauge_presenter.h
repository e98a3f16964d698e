#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

class WinStreakCursorPresenter;
class WinStreakImageFillPresenter;

/// The win streak's gauge: a fill and a cursor at the level shown, which move on from the level shown before.
class WinStreakGaugePresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Level 1 sits at `ratioMinStep` and the top level at `ratioMaxStep`; below it is 0, above it 1.
  float CalcRatio(int winStreakIndex) const;
  /// Level 0 before any level was shown hides the gauge.
  void Present(int winStreakLevel, bool animated);
  void AnimCursor(bool visible) const;
  void ApplyRatio(float ratio) const;

 private:
  static constexpr float MoveSeconds = 0.8f;

  engine::Ref<WinStreakImageFillPresenter> imageFill;
  engine::Ref<WinStreakCursorPresenter> cursor;
  float ratioMinStep = 0;
  float ratioMaxStep = 1;
  engine::Tween anim;
  /// The level less one that is shown; -1 before the first.
  int currentWinStreakIndex = -1;
};

}  // namespace game
