/*
 * Shows the player's spin wheel as either a countdown or a ready sign. PresentSpinWheel takes the
 * wheel and draws it at once; while it is waiting, Update redraws it about once a second through
 * UpdateChestUI, which picks the state and leaves the switch to ShowState. The redraw that finds
 * the wheel ready is the last one, as it clears _continuousUpdating.
 */
#include "meta/map/spin_wheel_presenter.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "flow/game_manager.h"
#include "foundation/core/utils.h"
#include "foundation/text/local_text.h"
#include "model/player.h"
#include "model/spin_wheel.h"

namespace game {

using namespace engine;
using namespace engine::tween;

namespace {

constexpr float CountingFade = 0.25f;
constexpr float ReadyFade = 0.1f;

}  // namespace

ENGINE_COMPONENT(SpinWheelPresenter);

void SpinWheelPresenter::Bind(Fields& fields) {
  fields.Optional("UnlockingTimeLeftLabel", UnlockingTimeLeftLabel);
  fields("readyInLabel", readyInLabel);
  fields("spinLabel", spinLabel);
  fields("_spinReadyLabel", _spinReadyLabel);
  fields("_spinCountingLabel", _spinCountingLabel);
  fields("_spinAnimator", _spinAnimator);
}

void SpinWheelPresenter::PresentSpinWheel() {
  spinWheel = GameManager::Player()->SpinWheel;
  _continuousUpdating = spinWheel && spinWheel->CurrentStatus() == model::SpinWheel::Status::Waiting;
  UpdateChestUI(true);
}

void SpinWheelPresenter::Update() {
  if (!_continuousUpdating) return;
  // Unscaled time keeps the countdown going when the game's time scale changes.
  _cumulatedTime += Time::UnscaledDelta();
  if (_cumulatedTime <= 1) return;
  // Only whole seconds are dropped: after a long frame 2.3 becomes 0.3, giving one redraw and
  // keeping the remainder.
  _cumulatedTime -= std::floor(_cumulatedTime);
  UpdateChestUI(false);
}

void SpinWheelPresenter::UpdateChestUI(bool fromOnEnable) {
  // Without a wheel the labels stay as they are.
  if (!spinWheel) return;
  const bool waiting = spinWheel->CurrentStatus() == model::SpinWheel::Status::Waiting;
  ShowState(!waiting, fromOnEnable);
  if (waiting && UnlockingTimeLeftLabel) {
    UnlockingTimeLeftLabel->SetText(Utils::FormatCountdownTime(spinWheel->SecondsTillOpening()));
  }
  _continuousUpdating = waiting;
}

void SpinWheelPresenter::ShowState(bool ready, bool fromOnEnable) {
  readyInLabel->SetKey(ready ? "ready_to" : "ready_in");
  spinLabel->SetActive(ready);
  if (ready) {
    if (UnlockingTimeLeftLabel) UnlockingTimeLeftLabel->SetText("");
    Host().SetLocalScale(1);
  }
  _spinAnimator->SetTrigger(ready ? "Ready" : "NotReady");
  const float counting = ready ? 0 : 1;
  const float shown = ready ? 1 : 0;
  if (fromOnEnable) {
    _spinCountingLabel->Host().SetActive(!ready);
    _spinReadyLabel->Host().SetActive(ready);
    return;
  }
  // The active flags change only when the fades end, so the label on its way out remains visible
  // while it fades.
  Fade(_spinCountingLabel, counting, CountingFade).OnComplete(this, [this, ready] {
    _spinCountingLabel->Host().SetActive(!ready);
  });
  Fade(_spinReadyLabel, shown, ReadyFade).OnComplete(this, [this, ready] { _spinReadyLabel->Host().SetActive(ready); });
}

}  // namespace game
