/*
 * Shows how many keys a chest has and plays the arrival of new ones. PresentKeyChest stores the
 * chest and sets the final look at once, and AnimateKeys replays the last keys on top of it. For
 * that it winds the number and the bar back, FlyKey launches each key, and KeyArrived moves both
 * on by one step per landing. The last key ends in FollowChestState, which takes the look from the
 * chest itself again. The chest must hold the new keys before AnimateKeys is called, and the
 * counters in the fields serve one batch at a time.
 */
#include "meta/chests/key_chest_presenter.h"

#include <algorithm>
#include <cmath>

#include "effects/anim/anim_util.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/core/utils.h"
#include "foundation/text/local_text.h"
#include "meta/main_menu.h"
#include "model/key_chest.h"
#include "model/player.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr int MapTab = 1;

// A key's flight, in world units and seconds
constexpr Vec2 StartX{-3, 3};
// Like StartX, a range and not a point: x is the lowest and y the highest value that a start can
// draw.
constexpr Vec2 StartY{-4, -2};
constexpr float SpeedPerDistance = 8;
constexpr float GrowSeconds = 0.4f;
constexpr float GrowOvershoot = 2;
constexpr float FlightOvershoot = 0.6f;
constexpr float TurnDegrees = 30;
constexpr float TurnSeconds = 1.5f;
/// The key shrinks to half its size over the way up.
constexpr float ShrinkOnTheWay = 0.5f;
// The landing place jumps to this scale and then eases back to 1.
constexpr float LandingScale = 1.4f;
constexpr float LandingSeconds = 0.2f;

// Both flags are set together, so that exactly one of them is true.
void Animate(const Ref<Animator>& animator, bool ready) {
  animator->SetBool("Ready", ready);
  animator->SetBool("NotReady", !ready);
}

}  // namespace

ENGINE_COMPONENT(KeyChestPresenter);

// The optional parts are tested before each use; the others are used without a test and must be
// bound.
void KeyChestPresenter::Bind(Fields& fields) {
  fields("KeyChestContainer", KeyChestContainer);
  fields.Optional("KeyChestIcon", KeyChestIcon);
  fields.Optional("KeyChestKeyAmountLabel", KeyChestKeyAmountLabel);
  fields.Optional("KeyChestToOpenTitleLabelLocal", KeyChestToOpenTitleLabelLocal);
  fields.Optional("keyChestClosed", keyChestClosed);
  fields.Optional("keyChestOpened", keyChestOpened);
  fields.Optional("openLabel", openLabel);
  fields("keyChestIconContainer", keyChestIconContainer);
  fields("openParticleSystem", openParticleSystem);
  fields("keyTemplate", keyTemplate);
  fields("starIcon", starIcon);
  fields("_keyBarFill", _keyBarFill);
  fields("_starAnimator", _starAnimator);
  fields("_starChestReady", _starChestReady);
  fields("_starChestStarCounting", _starChestStarCounting);
}

void KeyChestPresenter::Start() {
  if (const auto popups = GameManager::PopupManager())
    popupCountChanged = popups->OnChildCountChange.Add(this, &KeyChestPresenter::UpdateText);
}

// A null chest only hides the container. With a chest but an unfinished tutorial the container is
// hidden too, yet its contents are still brought up to date.
void KeyChestPresenter::PresentKeyChest(model::Shared<model::KeyChest> chest) {
  SetActive(KeyChestContainer, chest && GameManager::Player()->TutsPlayed >= Config::MaxTutorialStep);
  if (!chest) return;
  keyChest = std::move(chest);
  if (KeyChestIcon) KeyChestIcon->SetSprite(keyChest->Icon());
  if (KeyChestKeyAmountLabel) {
    ShowCount(keyChest->Keys);
    // Capped at a full bar, and divided as floats because whole numbers would give 0 for any part:
    // with 10 keys to open, 4 keys fill 0.4 and 12 fill 1.
    _keyBarFill->SetFillAmount(keyChest->Keys >= model::KeyChest::KeysToOpen
                                   ? 1
                                   : static_cast<float>(keyChest->Keys) /
                                         static_cast<float>(model::KeyChest::KeysToOpen));
  }
  const bool ready = keyChest->CanBeOpened();
  _starChestStarCounting->SetAlpha(ready ? 0 : 1);
  _starChestReady->SetAlpha(ready ? 1 : 0);
  // Must follow ShowCount above, because it blanks the number of a chest that can be opened.
  SetCanBeOpened(ready);
  Animate(_starAnimator, ready);
}

void KeyChestPresenter::SetCanBeOpened(bool value) {
  if (openLabel) SetActive(openLabel, value);
  if (keyChestOpened) SetActive(keyChestOpened, value);
  if (keyChestClosed) SetActive(keyChestClosed, !value);
  if (KeyChestToOpenTitleLabelLocal) KeyChestToOpenTitleLabelLocal->SetKey(value ? "tap_to" : "to_open");
  starIcon->SetEnabled(!value);
  if (value) {
    if (KeyChestKeyAmountLabel) KeyChestKeyAmountLabel->SetText("");
    // A repeated call keeps the running pulse; a second one would work on the same scale. The
    // pulse starts from a scale of 1.
    if (!pulsation.IsAlive()) {
      Host().SetLocalScale(1);
      pulsation = AnimUtil::Pulsate(Host(), PulseScale, Endless);
    }
  } else if (pulsation.IsAlive()) {
    // Without this the button would keep the size at which the pulse was stopped.
    Host().SetLocalScale(1);
    pulsation.Kill();
    pulsation = {};
  }
}

// Runs when the number of open popups changes, but does not use that number. The chest comes from
// the player and not from keyChest, and one that can be opened is left alone.
void KeyChestPresenter::UpdateText(int /*openPopups*/) {
  const auto chest = GameManager::Player()->KeyChest;
  if (!chest || chest->CanBeOpened()) return;
  SetCanBeOpened(false);
  if (KeyChestKeyAmountLabel) ShowCount(chest->Keys);
}

// The label is optional and is not tested here, so callers must do it.
void KeyChestPresenter::ShowCount(int keys) const {
  KeyChestKeyAmountLabel->SetText(Format(Utils::X_Div_Y, keys, model::KeyChest::KeysToOpen));
}

// With 10 keys to open, 7 in the chest and a keyCount of 3, the display goes back to 4 and 0.4,
// and each landing adds 1 and 0.1 until it is at 7 and 0.7 again. With a keyCount of 0 nothing
// flies and FollowChestState is not called.
void KeyChestPresenter::AnimateKeys(int keyCount) {
  SetActive(KeyChestContainer, keyChest != nullptr);
  if (!keyChest) return;

  const int before = keyChest->Keys - keyCount;
  runningCount = before;
  if (KeyChestKeyAmountLabel) ShowCount(runningCount);
  barFillKeySum = static_cast<float>(before) / static_cast<float>(model::KeyChest::KeysToOpen);
  barFillOneKey = 1.f / static_cast<float>(model::KeyChest::KeysToOpen);
  _keyBarFill->SetFillAmount(barFillKeySum);
  // Starts at 1 because KeyArrived multiplies by it before raising it: the first key adds one step
  // to the bar.
  arrivedKeys = 1;
  for (int i = 0; i < keyCount; ++i) FlyKey(i, keyCount);
}

Object& KeyChestPresenter::KeyDestination() const {
  const auto menu = GameManager::MainMenu();
  const auto tabs = menu ? menu->Host().GetInChildren<TabBarController>() : nullptr;
  // Without a menu or its tabs the keys also go to the chest itself.
  if (!tabs || tabs->SelectedIndex() == MapTab) return *keyChestIconContainer;
  return tabs->tabBarMenu->GetTabBarButton(MapTab)->icon->Host();
}

// Each key waits its turn unseen at scale 0, grows at its start, and then moves. The destination
// is read once, here, so a place that moves later is not followed.
void KeyChestPresenter::FlyKey(int index, int keyCount) {
  const auto menu = GameManager::MainMenu();
  const Ref<ParticleSystem> key = keyTemplate.Instantiate();
  if (menu) key->Host().SetParent(menu->Host(), Keep::World);
  key->Host().SetLocalScale(0);
  const Vec2 start(Random().Range(StartX.x, StartX.y), Random().Range(StartY.x, StartY.y));
  key->Host().SetPosition(start);

  Object& landing = KeyDestination();
  const Vec2 destination = landing.Position();
  // The speed grows with the way to go, so far and near starts take about the same time.
  const float speed = (std::abs(destination.y - start.y) + std::abs(destination.x - start.x)) * SpeedPerDistance;
  const float delay = Config::FlyingKeyOffset * static_cast<float>(index);
  const float rise = std::abs(destination.y - start.y);

  // Tested again on landing, as the place may be gone by then; the key is then destroyed without
  // being counted.
  const Ref<Object> landingRef = &landing;
  const auto keyObject = key->Host().Get<Object>();
  // The key lands when its move ends, while it is still turning
  const auto fly = [=, this] {
    tween::MoveAtSpeed(keyObject, destination, speed)
        .SetEase(Ease::InBack, FlightOvershoot)
        .OnUpdate(keyObject,
                  [=] {
                    // The share of the climb that is done sets the size: halfway up the key is at
                    // 0.75. A flight with no climb counts as finished, which avoids a division by
                    // zero, and the cap keeps the key from shrinking below half.
                    const float covered = rise > 0 ? std::abs(keyObject->Position().y - start.y) / rise : 1;
                    keyObject->SetLocalScale(1 - ShrinkOnTheWay * std::min(1.f, covered));
                  })
        .OnComplete(this, [=, this] {
          if (landingRef) KeyArrived(index, keyCount, *landingRef);
          keyObject->Destroy();
        });
    tween::RotateBy(keyObject, TurnDegrees, TurnSeconds).SetEase(Ease::OutSine);
  };
  tween::Sequence(keyObject)
      .AppendInterval(delay)
      .AppendCallback(keyObject, [key] { key->Play(); })
      .Append(tween::Scale(keyObject, 1, GrowSeconds).SetEase(Ease::OutBack, GrowOvershoot))
      .AppendCallback(this, fly);
}

void KeyChestPresenter::KeyArrived(int index, int keyCount, Object& landing) {
  ++runningCount;
  if (KeyChestKeyAmountLabel) ShowCount(runningCount);
  _keyBarFill->SetFillAmount(barFillKeySum + barFillOneKey * static_cast<float>(arrivedKeys));
  ++arrivedKeys;
  // Keys can land less than the 0.2 s of this tween apart, and two of them would pull at the same
  // scale.
  landingPunch.Kill();
  if (const auto sound = GameManager::Sound()) sound->PlaySequence(Sound::UI_Flying_Gold, index);
  landing.SetLocalScale(LandingScale);
  landingPunch = tween::Scale(landing, 1, LandingSeconds);

  // The last index also starts last, so the chest's final look waits for the end of the batch.
  if (index == keyCount - 1) FollowChestState();
}

// Reads the chest and not the running counters, so the display ends on the true state. A chest
// that has become full fades over to its ready look here, where PresentKeyChest switches at once.
void KeyChestPresenter::FollowChestState() {
  const bool ready = keyChest->CanBeOpened();
  SetCanBeOpened(ready);
  if (ready) {
    if (KeyChestKeyAmountLabel) KeyChestKeyAmountLabel->SetText("");
    tween::PunchScale(Host(), Vec2(0.35f), 0.4f, 0, 1);
    openParticleSystem->Play();
    PlayInterfaceSound(Sound::Card_Obtained);
    PlayInterfaceSound(Sound::UI_ChestOpened);
    tween::Fade(_starChestStarCounting, 0, 0.25f);
    tween::Fade(_starChestReady, 1, 0.1f);
  } else {
    if (KeyChestKeyAmountLabel) ShowCount(keyChest->Keys);
    _starChestStarCounting->SetAlpha(1);
    _starChestReady->SetAlpha(0);
  }
  Animate(_starAnimator, ready);
}

}  // namespace game
