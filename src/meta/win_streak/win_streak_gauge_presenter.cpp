/*
 * Moves the win streak's gauge from the level shown last to a new one. `Present` turns both levels
 * into ratios with `CalcRatio` and tweens between them, and `ApplyRatio` hands each value to the
 * fill and the cursor, so the two stay in step. `currentWinStreakIndex` carries the shown level
 * from one call to the next.
 */
#include "meta/win_streak/win_streak_gauge_presenter.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/config/config.h"
#include "meta/win_streak/win_streak_cursor_presenter.h"
#include "meta/win_streak/win_streak_image_fill_presenter.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 CursorSquash{0.9f, 1.2f};
constexpr float CursorSeconds = 0.2f;
constexpr float CursorFadeSeconds = 0.1f;

}  // namespace

ENGINE_COMPONENT(WinStreakGaugePresenter);

void WinStreakGaugePresenter::Bind(Fields& fields) {
  fields.Optional("imageFill", imageFill);
  fields.Optional("cursor", cursor);
  fields("ratioMinStep", ratioMinStep);
  fields("ratioMaxStep", ratioMaxStep);
  fields("currentWinStreakIndex", currentWinStreakIndex);
}

float WinStreakGaugePresenter::CalcRatio(int winStreakIndex) const {
  if (winStreakIndex < 0) return 0;
  if (winStreakIndex > Config::WinStreakMaxLevel - 1) return 1;
  // With 5 levels and steps from 0.1 to 0.9, index 2 gives t = 0.5 and a ratio of 0.5. A single
  // level would divide by zero, so it takes t = 0.
  const float t = Config::WinStreakMaxLevel > 1
                      ? Clamp01(static_cast<float>(winStreakIndex) / static_cast<float>(Config::WinStreakMaxLevel - 1))
                      : 0;
  return ratioMinStep + t * (ratioMaxStep - ratioMinStep);
}

void WinStreakGaugePresenter::ApplyRatio(float ratio) const {
  if (imageFill) imageFill->ApplyRatio(ratio);
  if (cursor) cursor->ApplyRatio(ratio);
}

void WinStreakGaugePresenter::Present(int winStreakLevel, bool animated) {
  // Ends a move still running, so that two tweens do not drive the ratio together.
  anim.Complete();
  if (winStreakLevel == 0 && currentWinStreakIndex < 0) {
    if (cursor && cursor->Image()) cursor->Image()->SetEnabled(false);
    if (imageFill && imageFill->Image()) imageFill->Image()->SetEnabled(false);
    return;
  }
  const int index = winStreakLevel - 1;
  const bool hadIndex = currentWinStreakIndex >= 0;
  if (animated) {
    // A first showing has no level to start from and rises from the one below: level 3 moves from
    // index 1 to 2, level 1 from ratio 0.
    const float start = CalcRatio(hadIndex ? currentWinStreakIndex : winStreakLevel - 2);
    const float end = CalcRatio(index);
    // A fall back to nothing, or a rise past the top, accelerates; a step between levels overshoots a little
    const bool leavesTheSteps = end < ratioMinStep || end > ratioMaxStep;
    anim = tween::Sequence(this)
               .Append(tween::Value<float>(this, start, end, MoveSeconds, [this](float ratio) { ApplyRatio(ratio); })
                           .SetEase(hadIndex && leavesTheSteps ? Ease::InCubic : Ease::OutBack))
               .AppendCallback([index] {
                 if (index >= 0) PlayInterfaceSound(SoundNames::Counter_Tick);
               })
               .AppendCallback([this, index] { AnimCursor(index >= 0); });
  } else {
    ApplyRatio(CalcRatio(index));
  }
  // Set at once, not when the move ends, so the next call starts from this level. After level 0 it
  // is -1 again.
  currentWinStreakIndex = index;
}

void WinStreakGaugePresenter::AnimCursor(bool visible) const {
  if (!cursor) return;
  if (visible) {
    tween::Sequence(cursor)
        .Append(tween::Scale(cursor, CursorSquash, CursorSeconds).SetEase(Ease::InCubic))
        .Append(tween::Scale(cursor, 1, CursorSeconds).SetEase(Ease::OutCubic));
  } else if (cursor->Image()) {
    tween::Fade(cursor->Image(), 0, CursorFadeSeconds);
  }
}

}  // namespace game
