#include "ui/widgets/button_force_touch.h"

#include "backend/native/native.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace game {

using namespace engine;
using zarvo::common::Native;

namespace {

constexpr float BeginPressure = 1.5f;
constexpr float FullPressure = 4;

}  // namespace

ENGINE_COMPONENT(ButtonForceTouch);

void ButtonForceTouch::Awake() {
  button = Host().Get<Button>();
  // The button is locked only so that it leaves the clicking to us; it should not look locked.
  Selectable::Tints tints = button->GetTints();
  tints.disabled = tints.normal;
  button->SetTints(tints);
  button->SetInteractable(false);
}

void ButtonForceTouch::OnPointerDown(const PointerEvent&) {
  if (!Input::SupportsPressure()) return;
  Native::PrepareVibration();
  touchDown = true;
  forceTouching = false;
}

void ButtonForceTouch::Update() {
  const std::optional<Touch> touch = touchDown ? Input::FirstTouch() : std::nullopt;
  if (!touch || (touch->phase != TouchPhase::Began && touch->phase != TouchPhase::Moved)) return;
  if (touch->pressure > BeginPressure) {
    if (!std::exchange(forceTouching, true)) onForceTouchBegin.Raise();
    onForceTouch.Raise(touch->pressure);
  }
  if (touch->pressure > FullPressure) {
    touchDown = false;
    Native::PlayVibration();
    onForceTouchEnd.Raise(false);
  }
}

void ButtonForceTouch::OnPointerUp(const PointerEvent&) {
  Native::ReleaseVibration();
  if (std::exchange(touchDown, false) && forceTouching) onForceTouchEnd.Raise(true);
}

void ButtonForceTouch::OnPointerClick(const PointerEvent&) {
  // The locked button no longer asks its groups whether they take input, so this does.
  if (!forceTouching && CanvasGroup::AllowsInteraction(Host())) button->OnClick.Raise();
}

}  // namespace game
