/*
 * Runs the tour as a small state machine: ProcessTouchAtStep does a step's work, then GotoStep
 * moves on and sets up the wait for the next event. Step 0 ends with a tap on the hand, step 1
 * when the tab bar reports the map, and step 2 with a tap anywhere, caught in OnGui. StartSteps
 * has to come first, since it sets the handTransform that OnGui and GotoStep use.
 */
#include "heroes/tutorials/tutorial_overlay3.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/core/log.h"
#include "foundation/core/utils.h"
#include "foundation/core/utils_input.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "meta/map/map_view.h"
#include "model/player.h"
#include "ui/popups/notices/character_dialog_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace game {

using namespace engine;

namespace {

enum Tab { MapTab = 1, QuestsTab = 3 };
/// The second island, counted from 0.
constexpr int NewIsland = 1;
constexpr float TouchDelay = 0.5f;

}  // namespace

ENGINE_COMPONENT(TutorialOverlay3);

void TutorialOverlay3::Bind(Fields& fields) {
  HandTutorialOverlay::Bind(fields);
  fields.Required("handImage", handImage);
  fields.Required("Position0", Position0);
  fields.Message("StartSteps", this, &TutorialOverlay3::StartSteps);
}

void TutorialOverlay3::Awake() {
  handButton = handImage->Host().Get<Button>();
  Begin(true);
}

// StartSteps clears the same flag, so it has to run before this delay is over: during step 0
// nothing else in this class turns taps on.
void TutorialOverlay3::OnEnable() {
  Utils::DispatchAfter0(*this, [this] { touchEnabled = true; }, TouchDelay);
}

void TutorialOverlay3::Start() {
  const Ref<MainMenu> menu = GameManager::MainMenu();
  tabBarMenu = menu->TabBar()->tabBarMenu;
  manager = GameManager::PopupManager();
  mapView = menu->MapMenu()->mapView;
  tabChanged = tabBarMenu->OnSelectedButtonIndexChange.Add(this, &TutorialOverlay3::OnSelectedButtonIndexChange);
}

void TutorialOverlay3::StartSteps() {
  currentStep = 0;
  touchEnabled = false;
  handTransform = handImage->Host();
  PlaceHandAt(*handTransform, *Position0);
}

void TutorialOverlay3::OnTapTarget() {
  if (TakeTap()) ProcessTouchAtStep(currentStep);
}

void TutorialOverlay3::OnGui() {
  // With the hand gone, a tap anywhere counts.
  if (!handTransform->IsActive() && TakeTap()) ProcessTouchAtStep(currentStep);
}

// Hiding the hand in step 1 also opens OnGui's path, so in step 2 a tap need not land on the ring.
void TutorialOverlay3::GotoStep(int step) {
  Log::d("GotoStep(%@)", step);
  currentStep = step;
  if (step == 1) {
    SetActive(overlayTransform, false);
    SetActive(handTransform, false);
    GiveInputBack();
  } else if (step == 2) {
    Utils::DispatchAfter0(*this, [this] { touchEnabled = true; }, 1);
  }
}

void TutorialOverlay3::ProcessTouchAtStep(int step) {
  Log::d("ProcessTouchAtStep(%@)", step);
  if (step == 0) {
    tabBarMenu->SetSelectedButtonIndex(QuestsTab, true);
    GotoStep(1);
  } else if (step == 1) {
    popupView =
        manager->PresentCharacterPopup("tutorial-knight", "tutorial_hero3", CharacterDialogContentView::Side::Left);
    // The popup may be gone when the wait ends, so it is tested then and not when the delay is
    // set.
    Utils::DispatchAfter0(
        *this,
        [this] {
          if (!popupView) return;
          if (const auto dialog = popupView->Host().GetInChildren<CharacterDialogContentView>())
            SetActive(dialog->tapContinue, true);
        },
        Config::CharacterDialogWait);
    GotoStep(2);
  } else if (step == 2) {
    if (popupView) popupView->Dismiss(true);
    mapView->SetCrossHairVisibility(true, 0.5f);
    Host().Destroy();
  }
}

void TutorialOverlay3::OnSelectedButtonIndexChange(TabBarMenu& menu) {
  // The tour's own switch to the quests' tab (3) would stop here; the map's tab (1) goes on.
  if (menu.SelectedButtonIndex() != MapTab) return;
  touchEnabled = false;
  StartRoutine(ShowNewIsland());
}

// Input stays off for the whole slide, so that the player can't pull the map away under it. On the
// first return currentStep is 1, so the last call opens the knight's dialog.
Routine TutorialOverlay3::ShowNewIsland() {
  SetInterfaceEnabled(false);
  co_await Seconds(0.25f);
  co_await mapView->StartRoutine(mapView->MoveToIsland(NewIsland));
  SetInterfaceEnabled(true);
  ProcessTouchAtStep(currentStep);
}

void TutorialOverlay3::SetInterfaceEnabled(bool enabled) {
  interfaceOff = !enabled;
  // The scene's own system: once switched off it is no longer the current one, and could not be found to switch on.
  if (const Ref<EventSystem> events = GameManager::EventSystem()) events->SetEnabled(enabled);
  if (mapView) mapView->SetTouchEnabled(enabled);
}

// Destroyed in the middle of the slide, the routine can't reach its own switch-on; interfaceOff
// tells that it is still owed.
void TutorialOverlay3::OnDestroy() {
  tabChanged.Reset();
  if (interfaceOff) SetInterfaceEnabled(true);
  HandTutorialOverlay::OnDestroy();
}

}  // namespace game
