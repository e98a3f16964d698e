/*
 * Takes a popup frame through its life: it is filled, put under the popup manager, scaled in, and
 * destroyed when dismissed. PresentFrom plays WillAppear, the scaling and DidAppear as one tween
 * sequence, while Dismiss runs its steps straight through in the same call. Touch on the map and
 * the main camera's culling mask are shared with the rest of the game, so what a popup switches
 * off when it shows must be switched back when it closes.
 */
#include "ui/popups/popup_view.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "foundation/core/utils_input.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "meta/map/map_view.h"
#include "model/player.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float AppearScale = 0.9f;
constexpr float AppearSeconds = 0.25f;

// Empties the member before the call, so that an action that comes back into the popup finds it
// cleared and does not run a second time.
void RunOnce(Callback<>& action) { std::exchange(action, {})(); }

// Does nothing when there is no main menu, map or map view.
void SetMapTouchEnabled(bool enabled) {
  const Ref<MainMenu> menu = GameManager::MainMenu();
  const Ref<MapMenu> map = menu ? menu->MapMenu() : nullptr;
  if (map && map->mapView) map->mapView->SetTouchEnabled(enabled);
}

}  // namespace

ENGINE_COMPONENT(PopupView);

void PopupView::Bind(Fields& fields) {
  fields("ButtonLayoutGroup", ButtonLayoutGroup);
  fields.Optional("CloseButton", CloseButton);
  fields.Optional("Container", Container);
  fields("DismissTappingOutside", DismissTappingOutside);
  fields("FullScreen", FullScreen);
}

void PopupView::Awake() {
  canvasGroup = Host().Get<CanvasGroup>();
  if (CloseButton) CloseButton->OnClick.Listen(this, &PopupView::ClosePopupButtonPressed);
  // This clears DismissTappingOutside as well, so in the tutorial a popup starts with no close
  // button, back key or outside tap to close it.
  if (const auto player = GameManager::Player(); player && player->IsInTutorial) SetCloseButtonVisible(false);
}

void PopupView::OnEnable() {
  const Ref<PopupManager> manager = GameManager::PopupManager();
  // A mask of 0 draws no layer. The mask to restore is read from the manager and not saved from
  // the camera here, where a second full-screen popup would pick up the 0 of the first.
  if (FullScreen && manager && manager->mainCamera) manager->mainCamera->SetCullingMask(0);
}

// Not on destruction, which comes later: by then the next full-screen popup of a chain may have hidden the world again.
void PopupView::OnDisable() {
  const Ref<PopupManager> manager = GameManager::PopupManager();
  if (FullScreen && manager && manager->mainCamera) manager->mainCamera->SetCullingMask(manager->cameraCullingMask);
}

void PopupView::AddContentView(AnyObject contentView) {
  // AddContentViewOverBackdrop moves the content through this reference right after the call.
  ContentView = contentView.Get();
  contentView->SetParent(ContainerTransform(), Keep::Local);
  contentView->SetAsFirstSibling();
}

// A view without a Button is neither parented nor wired, and the button row is not switched on for
// it.
void PopupView::AddButtonView(AnyObject buttonView, Action buttonAction) {
  const Ref<Button> button = buttonView->Get<Button>();
  if (!button) {
    Log::e("Provided button view does not contain a Button component");
    return;
  }
  SetActive(ButtonLayoutGroup, true);
  buttonView->SetParent(ButtonLayoutGroup, Keep::Local);
  if (buttonAction) button->OnClick.Listen(std::move(buttonAction));
}

void PopupView::SetCloseButtonVisible(bool visible) {
  if (CloseButton) SetActive(CloseButton, visible);
  // One way only: showing the button again does not bring back closing by a tap outside.
  if (!visible) DismissTappingOutside = false;
}

void PopupView::DisablePopupBoxAndButton() {
  if (const Ref<Image> image = Host().Get<Image>()) image->SetEnabled(false);
}

void PopupView::SetCloseButtonActions(Action onPressed, Action onDismissed) {
  onCloseButtonPressed = std::move(onPressed);
  onPopupDismissedFromCloseButton = std::move(onDismissed);
}

void PopupView::PresentFrom(PopupManager& popupManager, bool animated, Action onCompletion, bool isOfferPopup) {
  Object& container = ContainerTransform();
  if (!container.TryRect()) return;
  if (isOfferPopup) {
    containerImageComponent = container.Get<Image>();
    if (containerImageComponent) containerImageComponent->SetEnabled(false);
  }
  onPopupDidAppear = std::move(onCompletion);
  Host().SetParent(popupManager, Keep::Local);

  container.SetLocalScale(animated ? AppearScale : 1);
  // The sequence belongs to `this`, which is how WillDisappear can stop it. Animated, the box
  // grows from 0.9 to 1 in 0.25 seconds between the two callbacks; otherwise it has full size
  // already and they follow each other directly.
  const Tween appear = tween::Sequence(this).AppendCallback([this] { WillAppear(); });
  if (animated) appear.Append(tween::Scale(container, 1, AppearSeconds).SetEase(Ease::OutBack));
  appear.AppendCallback([this] { DidAppear(); });
}

void PopupView::WillAppear() {
  canvasGroup->SetInteractable(false);
  SetMapTouchEnabled(false);
  if (DismissTappingOutside) PlayInterfaceSound(SoundNames::Popup_Open);
}

void PopupView::DidAppear() {
  canvasGroup->SetInteractable(true);
  RunOnce(onPopupDidAppear);
}

void PopupView::Dismiss(bool /*animated*/, Action onCompletion) {
  // The Destroy in DidDisappear is what stops a repeated call here, before any sound or callback.
  if (Host().IsBeingDestroyed() || !ContainerTransform().TryRect()) return;
  WillDisappear();
  onPopupDidDisappear = std::move(onCompletion);
  // Takes the popup out of sight at once, as the object itself lasts until the end of the frame.
  ContainerTransform().SetLocalScale(0);
  DidDisappear();
  RunOnce(onPopupDismissed);
}

void PopupView::WillDisappear() {
  // Dismissed in the frame it was presented in, it would otherwise still appear, and lock the map for good.
  tween::Kill(this);
  canvasGroup->SetInteractable(false);
  if (DismissTappingOutside) PlayInterfaceSound(SoundNames::Popup_Close);
}

void PopupView::DidDisappear() {
  canvasGroup->SetInteractable(true);
  // Comes before the callbacks, so that one of them calling Dismiss again is turned away by its
  // first check.
  Host().Destroy();
  RunOnce(onPopupDidDisappear);
  SetMapTouchEnabled(true);
}

void PopupView::ClosePopupButtonPressed() {
  onCloseButtonPressed();
  Dismiss(true, onPopupDismissedFromCloseButton);
  PlayInterfaceSound(SoundNames::Popup_Close);
}

void PopupView::Update() {
  // A popup with another one above it ignores both the back key and taps.
  if (!DismissTappingOutside || !IsTopmost()) return;
  const bool back = Utils::GetKeyUp(Key::Escape);
  // The back key closes wherever the pointer is; a touch counts on release, and only outside the
  // box.
  if (!back && (!Utils::GetTouchUp() || IsTouchInside())) return;

  const auto hideCurrency = [] {
    if (const Ref<PopupManager> manager = GameManager::PopupManager()) manager->HideCurrency();
  };
  if (back) {
    hideCurrency();
    Log::d("!!! DISMISS VIA ESCAPE !!!");
  } else {
    Log::d("!!! DISMISS VIA OUTSIDE TOUCH !!!");
    hideCurrency();
  }
  Dismiss();
}

bool PopupView::IsTopmost() const {
  const Object* parent = Host().TryParent();
  // The last sibling is the topmost: of 3 children, the one with index 2. Without a parent nothing
  // can cover the popup.
  return !parent || Host().SiblingIndex() == parent->ChildCount() - 1;
}

bool PopupView::IsTouchInside() const {
  const Object& container = ContainerTransform();
  // The selected object is asked first, since a part of the container may stand outside its
  // rectangle.
  if (const Ref<Object> selected = Utils::SelectedSceneObject(); selected && selected->IsWithin(container)) return true;
  return container.Rect().Contains(Camera::MainView().ScreenToWorld(Utils::GetTouchPosition()));
}

}  // namespace game
