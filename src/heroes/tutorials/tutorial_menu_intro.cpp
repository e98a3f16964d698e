/*
 * Builds the steps of the menu tour and hands them to the `TutorialOverlay` on the same host.
 * `StartSteps` turns the saved counter into a step number, and a frame later `Begin` fetches the
 * menu's parts, fills the step list and activates that step. From then on the overlay keeps the
 * order, while the callbacks given here switch tabs, open the popup, raise the counter and set
 * `IsInTutorial`. `Update` fits the ring to the first hero's card while that step runs.
 */
#include "heroes/tutorials/tutorial_menu_intro.h"

#include <algorithm>
#include <array>

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/core/log.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/menu/hero_menu.h"
#include "heroes/menu/hero_menu_view.h"
#include "heroes/tutorials/hand_tutorial_overlay.h"
#include "heroes/tutorials/tutorial_overlay.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "meta/map/map_view.h"
#include "model/hero_equip.h"
#include "model/player.h"
#include "model/team.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_view.h"
#include "ui/screen/screen_fit.h"
#include "ui/tab_bar/tab_bar_controller.h"
#include "ui/widgets/grid_view.h"

namespace game {

using namespace engine;

namespace {

/// The tutorial's counter when the tour begins, after the story and the levels.
constexpr int StepsBeforeTheTour = Config::TutorialLevels + 3;

void SetInTutorial(bool value) { GameManager::Player()->IsInTutorial = value; }
void Count() { GameManager::IncrementTutorialStep(); }

}  // namespace

ENGINE_COMPONENT(TutorialMenuIntro);

void TutorialMenuIntro::Bind(Fields& fields) {
  fields.Required("positions", positions);
  fields.Message("StartSteps", this, &TutorialMenuIntro::StartSteps);
}

void TutorialMenuIntro::StartSteps() {
  // A counter of `StepsBeforeTheTour` + 2 resumes at step 2; one below the tour's start gives 0
  // instead of a negative index.
  const int step = std::max(GameManager::Player()->TutsPlayed - StepsBeforeTheTour, 0);
  Log::d("StartSteps at %@", step);
  StartRoutine(DelayAFrame({this, [this, step] { Begin(step); }}));
}

Routine TutorialMenuIntro::DelayAFrame(Callback<> action) {
  co_await NextFrame();
  action();
}

void TutorialMenuIntro::Begin(int step) {
  const Ref<MainMenu> menu = GameManager::MainMenu();
  tutorialOverlay = Host().Get<TutorialOverlay>();
  mapView = menu->MapMenu()->mapView;
  tabBarMenu = menu->TabBar()->tabBarMenu;
  heroMenu = menu->ContentAtIndex(HeroesTab)->Get<HeroMenuView>();
  if (ScreenFit::ThinDevice()) ScreenFit::SetMatchFactorOf(Host(), ScreenFit::AspectRatio());
  // The list must be filled before `ActivateStep`, which looks the step up in it with `at`.
  InitializeSteps();
  // Step 0 sets the flag in its setup and the next two rely on that, so a tour resumed at either
  // of them sets it here.
  if (step == 1 || step == 2) SetInTutorial(true);
  // Step 1 selects the heroes' tab in its own setup; steps 2 and 3 take it to be selected already.
  if (step == 2 || step == 3) tabBarMenu->SetSelectedButtonIndex(HeroesTab, false);
  tutorialOverlay->currentStepIndex = step;
  tutorialOverlay->ActivateStep();
}

// The first hero's step: as the heroes' page slides in, the ring takes in the name and the cards' count of the
// team's first card, whose size the screen's width sets, and its arrows turn clear of the cards beside it.
void TutorialMenuIntro::Update() {
  constexpr int FirstHeroStep = 1;
  if (!tutorialOverlay || tutorialOverlay->currentStepIndex != FirstHeroStep || !heroMenu) return;
  const Ref<HeroMenu> menu = heroMenu->Host().Get<HeroMenu>();
  const Ref<Object> card =
      menu && menu->teamCardGridView ? menu->teamCardGridView->ChildGridObjectForIndex(0) : nullptr;
  // The grid may have no card yet; the next frame tries again.
  if (!card) return;
  const std::array<Ref<Object>, 2> words{card->Find("Back/Title/Text"), card->Find("Back/Cards/Text")};
  const auto ring = RingRoundTheWords(words);
  if (!ring) return;
  Object& spot = *positions.at(FirstHeroStep);
  spot.SetPosition(ring->middle);
  // From world units to those of the spot's parent, because `FitPointerTo` copies the size to the
  // ring without regard to the spot's own scale. With a half width of 0.9, a world scale of 0.02
  // and a local scale of 2, that is 1.8 / 0.02 * 2 = 180.
  const float size = 2 * ring->half / spot.WorldScale().x * spot.LocalScale().x;
  spot.Rect().SetSize({size, size});
  // The step's `Activate` fitted the pointer only once, before the card was measured. The light
  // needs no call here: while it glides, it reads the spot's position anew.
  tutorialOverlay->FitPointerTo(spot, true);
}

// The order of these calls gives the steps their numbers, which the saved counter, `Begin` and
// `FirstHeroStep` depend on: a step put in between shifts them all. Steps are appended, so a
// second call would double the tour.
void TutorialMenuIntro::InitializeSteps() {
  TutorialOverlay& overlay = *tutorialOverlay;
  overlay.AddStepHighlight(positions.at(0),
                           {this,
                            [this] {
                              SetInTutorial(true);
                              mapView->UpdateAllIslands();
                              mapView->SetCrossHairVisibility(false, 0);
                            }},
                           {this, Count});
  // The setup runs before the step's `Activate`, so the tab is already selected when the light
  // sets off for the card.
  overlay.AddStepHighlight(positions.at(1), {this, [this] { tabBarMenu->SetSelectedButtonIndex(HeroesTab, true); }},
                           {this, [] {
                              // The tap lands on the overlay's ring and not on the card, so the
                              // sound is played from here.
                              PlayInterfaceSound(SoundNames::UI_ButtonDown);
                              Count();
                            }});
  // From here on step and position numbers differ: step 2 points at position 3. Its setup needs a
  // team with at least one hero, since `at(0)` throws on an empty one.
  overlay.AddStepHighlight(
      positions.at(3),
      {this,
       [this] { popupView = heroMenu->OpenHeroDetailPopup(GameManager::Player()->Team->MemberHeroes.at(0)->Hero()); }},
      {this, [this] {
         Count();
         Count();
         // The popup may be gone by now; the counter is already raised, so the tour goes on
         // without the upgrade.
         if (!popupView) return;
         if (const auto upgrade = popupView->ButtonLayoutGroup->Host().GetInChildren<Button>())
           upgrade->OnClick.Raise();
         mapView->UpdateAllIslands();
         if (const auto hero = popupView->Host().GetInChildren<HeroPresenter>()) hero->ManageUpgradeAnimation();
         popupView->SetCloseButtonVisible(true);
       }});
  overlay.AddStepPause({this,
                        [this] {
                          // Listening starts only with the pause, so the tab changes that the tour
                          // makes itself do not move it on.
                          tabChanged = tabBarMenu->OnSelectedButtonIndexChange.Add(
                              this, &TutorialMenuIntro::OnSelectedButtonIndexChange);
                          SetInTutorial(false);
                        }},
                       {this, [this] {
                          Count();
                          // The pause cleared the flag to let the player look around; the knight's
                          // step runs with it set and clears it for good.
                          SetInTutorial(true);
                          tabChanged.Reset();
                        }});
  overlay.AddStepCharacter("tutorial-knight", "tutorial_village1", TutorialOverlay::Side::Left, {},
                           {this, [this] {
                              mapView->SetCrossHairVisibility(true, 0.5f);
                              SetInTutorial(false);
                              Count();
                            }});
}

void TutorialMenuIntro::OnSelectedButtonIndexChange(TabBarMenu& menu) {
  if (menu.SelectedButtonIndex() == MapTab) tutorialOverlay->NextStep();
}

}  // namespace game
