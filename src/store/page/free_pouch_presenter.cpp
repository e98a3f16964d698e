/*
 * Shows the free pouch as a countdown or as a pulsing invitation to open it. RefreshTimer reads
 * the player's pouch, hands its status to SetState, and writes the time while the pouch is
 * waiting. The store page calls it about once a second, and SetState redraws the cell only when
 * the status has changed.
 */
#include "store/page/free_pouch_presenter.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/core/utils.h"
#include "model/player.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 Pulse{0.01f};
constexpr float PulseSeconds = 0.35f;
constexpr float PulsePause = 0.75f;

}  // namespace

ENGINE_COMPONENT(FreePouchPresenter);

void FreePouchPresenter::Bind(Fields& fields) {
  fields("button", button);
  fields("lockedBackground", lockedBackground);
  fields("unlockedBackground", unlockedBackground);
  fields("backgroundImage", backgroundImage);
  fields("openLabel", openLabel);
  fields("lockedContainer", lockedContainer);
  fields("timerLabel", timerLabel);
}

void FreePouchPresenter::SetState(Status value) {
  // Stores the new status and compares the old one in one step; without this return, each refresh
  // would restart the pulse.
  if (std::exchange(status, value) == value) return;
  const bool ready = status == Status::Ready;
  backgroundImage->SetSprite(ready ? unlockedBackground : lockedBackground);
  lockedContainer->SetAlpha(ready ? 0 : 1);
  openLabel->SetActive(ready);

  openAnimation.Kill(true);
  // An endless pulse has no end to complete to; its end is the scale it started from.
  Host().SetLocalScale(1);
  if (!ready) return;
  // One round lasts 1.1 seconds: 0.35 of punch and 0.75 of pause.
  openAnimation = tween::Sequence(this)
                      .Append(tween::PunchScale(this, Pulse, PulseSeconds))
                      .AppendInterval(PulsePause)
                      .SetLoops(Endless);
}

void FreePouchPresenter::RefreshTimer() {
  if (!Host().IsActive()) return;
  const auto pouch = GameManager::Player()->FreePouch;
  SetState(pouch->CurrentStatus());
  // Tests the status that SetState has just stored.
  if (status == Status::Waiting) timerLabel->SetText(Utils::FormatCountdownFullTime(pouch->SecondsTillOpening()));
}

}  // namespace game
