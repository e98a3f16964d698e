/*
 * Switches the gift button between counting down and ready. Start takes the player's gift and sets
 * the first look without fades. From then on Update reads the countdown once a second and calls
 * UpdateState when the time is up, and a reward calls it too. canBeOpened is the state on display;
 * UpdateState compares it with the gift's own answer to find a change.
 */
#include "meta/map/daily_login_presenter.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "flow/game_manager.h"
#include "foundation/core/utils.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;
using namespace engine::tween;

namespace {

constexpr float RattleDegrees = 5;
constexpr float RattleSeconds = 1;
constexpr float RattlePause = 2;
constexpr float GrowSeconds = 0.5f;
constexpr float CountingFade = 0.25f;
constexpr float ReadyFade = 0.1f;

}  // namespace

ENGINE_COMPONENT(DailyLoginPresenter);

void DailyLoginPresenter::Bind(Fields& fields) {
  fields("button", button);
  fields("box", box);
  fields("counter", counter);
  fields("counterLabel", counterLabel);
  fields("nowLabel", nowLabel);
  fields("dailyReadyLabel", dailyReadyLabel);
  fields("dailyCountingLabel", dailyCountingLabel);
  fields("_dailyAnimator", _dailyAnimator);
}

void DailyLoginPresenter::Start() {
  // Without a gift the button hides and `set` stays false, which keeps Update from reading a null
  // gift.
  dailyLogin = GameManager::Player()->DailyLogin;
  if (!dailyLogin) {
    Host().SetActive(false);
    return;
  }
  button->OnClick.Listen(this, &DailyLoginPresenter::GiftTapped);
  canBeOpened = dailyLogin->CanBeOpened();
  set = true;
  counter->SetAlpha(canBeOpened ? 0 : 1);
  nowLabel->SetAlpha(canBeOpened ? 1 : 0);
  _dailyAnimator->SetTrigger(canBeOpened ? "Ready" : "NotReady");
  if (!canBeOpened) StopRattle();
  dailyCountingLabel->Host().SetActive(!canBeOpened);
  dailyReadyLabel->Host().SetActive(canBeOpened);
}

void DailyLoginPresenter::OnEnable() {
  ListenWhileEnabled(GameManager::PlayerManager()->OnDailyLoginRewarded,
                     [this](model::Player&, model::Shared<model::DailyLogin::Reward>) { UpdateState(); });
}

// The rattle repeats without end, so it is ended along with the component.
void DailyLoginPresenter::OnDestroy() { rattleBoxTween.Kill(); }

void DailyLoginPresenter::Update() {
  if (!set || canBeOpened) return;
  // Works on whole seconds, so the label is written once as the clock passes from 12.9 to 13.0.
  // The starting value of -1 lets the first frame through.
  const auto second = static_cast<std::int64_t>(std::floor(Time::Real()));
  if (second == currentSecond) return;
  currentSecond = second;
  ShowCountdown();
  // ShowCountdown has just renewed the seconds. If the gift still cannot be opened, UpdateState
  // changes nothing and the next second tries again.
  if (secondsTillOpening <= 0) UpdateState();
}

void DailyLoginPresenter::ShowCountdown() {
  secondsTillOpening = dailyLogin->SecondsTillOpening();
  counterLabel->SetText(Utils::FormatCountdownFullTime(std::max<std::int64_t>(secondsTillOpening, 0)));
}

void DailyLoginPresenter::GiftTapped() { GameManager::PopupManager()->PresentDailyLoginPopup(); }

void DailyLoginPresenter::UpdateState() {
  // Repeated calls for a state already on display end here, so they do not start the fades again.
  if (!dailyLogin || dailyLogin->CanBeOpened() == canBeOpened) return;
  canBeOpened = dailyLogin->CanBeOpened();
  const float counting = canBeOpened ? 0 : 1;
  const float ready = canBeOpened ? 1 : 0;
  if (canBeOpened) {
    StartRattle();
    _dailyAnimator->SetTrigger("Ready");
  } else {
    StopRattle();
    // Stands the box straight, whatever angle the rattle had reached.
    box->SetLocalRotation(0);
    _dailyAnimator->SetTrigger("NotReady");
  }
  Scale(Host(), 1, GrowSeconds);
  Fade(counter, counting, CountingFade);
  Fade(nowLabel, ready, ReadyFade);
  // Kept by value for the callbacks below, since canBeOpened may have changed by the time a fade
  // ends. The label that goes is switched off only then; earlier, its fade would not be seen.
  const bool open = canBeOpened;
  Fade(dailyCountingLabel, counting, CountingFade).OnComplete(this, [this, open] {
    dailyCountingLabel->Host().SetActive(!open);
  });
  Fade(dailyReadyLabel, ready, ReadyFade).OnComplete(this, [this, open] { dailyReadyLabel->Host().SetActive(open); });
}

void DailyLoginPresenter::StartRattle() {
  // A second endless sequence would otherwise turn the same box.
  rattleBoxTween.Kill();
  rattleBoxTween = Sequence(this)
                       .Append(PunchRotation(box, RattleDegrees, RattleSeconds, 10, 1))
                       .AppendInterval(RattlePause)
                       .SetLoops(Endless);
}

void DailyLoginPresenter::StopRattle() { rattleBoxTween.Kill(true); }

}  // namespace game
