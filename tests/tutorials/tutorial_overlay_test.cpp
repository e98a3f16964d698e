/*
 * Runs a four-step tour over the main menu and checks which step it is on, which actions ran and
 * whether the menu or the overlay takes the touches. The fixture puts two spots on the menu,
 * builds an overlay from a template and adds two highlights, a pause and a character. Setup and
 * exit actions write to one shared list, so a test reads their order straight from it. Tests start
 * the tour at the step they need, then go on by taps, by waiting or by calling the overlay
 * directly.
 */
#include "heroes/tutorials/tutorial_overlay.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raycaster.h"
#include "flow/game_manager.h"
#include "foundation/core/utils_input.h"
#include "game_support/game_support.h"
#include "heroes/tutorials/overlay_step.h"
#include "meta/main_menu.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using Side = TutorialOverlay::Side;

/// A tour of two spots on the menu, a pause and a character, which notes what its actions do.
class TutorialOverlays : public testing::Test {
 protected:
  void SetUp() override {
    test::StartGame();
    test::AddContent("templates/test", R"(
TestTour: {extends: _TutorialOverlay}
TestSpots:
  rect: fill
  children:
    A: {rect: {at: [-150, 200], size: 80}}
    B: {rect: {at: [150, -300], size: 80}})");
    Object& spots = engine::Templates::Get("TestSpots").Instantiate(GameManager::MainMenu());
    spotA = spots.Find("A");
    spotB = spots.Find("B");
    overlay = engine::Templates::Get("TestTour").Instantiate().Get<TutorialOverlay>();
    // The order of these calls gives the step numbers that StartTutorial takes and
    // currentStepIndex reports: 0 and 1 are highlights, 2 the pause, 3 the character.
    overlay->AddStepHighlight(spotA, Note("setup 0"), Note("exit 0"));
    overlay->AddStepHighlight(spotB, Note("setup 1"), Note("exit 1"));
    overlay->AddStepPause(Note("setup 2"), Note("exit 2"));
    overlay->AddStepCharacter("tutorial-knight", "story_1", Side::Left, Note("setup 3"), Note("exit 3"));
  }

  engine::Callback<> Note(std::string what) {
    // The text is captured by value, so each callback keeps its own words after Note has returned.
    return {engine::Owner::Program(), [this, what] { notes.push_back(what); }};
  }
  static bool MenuTakesInput() { return GameManager::MainMenu()->InputEnabled(); }
  bool OverlayTakesInput() const { return overlay->Host().Get<engine::Raycaster>()->Enabled(); }
  void TapCursor() const { driver::TapAt(driver::CenterOf(overlay->targetCursor->Host())); }
  static void TapAnywhere() { driver::TapAt({270, 100}); }

  Ref<Object> spotA, spotB;
  Ref<TutorialOverlay> overlay;
  std::vector<std::string> notes;
};

TEST_F(TutorialOverlays, AHighlightTakesItsTapOnceTheSpotHasArrived) {
  overlay->StartTutorial(0);
  EXPECT_FALSE(MenuTakesInput());
  EXPECT_TRUE(OverlayTakesInput());
  EXPECT_EQ(overlay->highlightCG->Alpha(), 1);
  // Halfway through the glide the tap is dropped: no exit is noted.
  test::Wait(0.5f);
  TapCursor();
  EXPECT_THAT(notes, testing::ElementsAre("setup 0"));

  // 1.1 s after the start the background lies on the spot, and the same tap now runs the exit of
  // step 0 before the setup of step 1.
  test::Wait(0.6f);
  EXPECT_LT(engine::Distance(overlay->background->Position(), spotA->Position()), 0.01f);
  TapCursor();
  EXPECT_THAT(notes, testing::ElementsAre("setup 0", "exit 0", "setup 1"));
}

TEST_F(TutorialOverlays, ATapOnTheRingDuringTheNextGlideStillCounts) {
  overlay->StartTutorial(0);
  test::Wait(1.1f);
  TapCursor();
  // Just 0.2 s into the glide to the second spot. The tap is aimed at the cursor where it is now,
  // and it completes step 1, which leaves the tour at 2.
  test::Wait(0.2f);
  TapCursor();
  EXPECT_EQ(overlay->currentStepIndex, 2);
}

TEST_F(TutorialOverlays, APauseLeavesTheMenuToThePlayerUntilOutsideCodeGoesOn) {
  overlay->StartTutorial(2);
  EXPECT_THAT(notes, testing::ElementsAre("setup 2"));
  EXPECT_TRUE(MenuTakesInput());
  EXPECT_FALSE(OverlayTakesInput()) << "a tour that starts at its pause must not cover the menu";
  // Neither a tap nor a second of waiting moves a pause on; the direct call to NextStep below
  // does.
  TapAnywhere();
  test::Wait(1);
  EXPECT_EQ(overlay->currentStepIndex, 2);
  overlay->NextStep();
  EXPECT_THAT(notes, testing::ElementsAre("setup 2", "exit 2", "setup 3"));
  EXPECT_FALSE(MenuTakesInput());
}

TEST_F(TutorialOverlays, ACharacterTakesATapAnywhereOnceItHasSpoken) {
  overlay->StartTutorial(3);
  // Still too early: the tap at 1.1 s is ignored and the prompt to continue is hidden. At 1.3 s
  // the prompt shows and a tap ends the tour.
  test::Wait(1.1f);
  TapAnywhere();
  EXPECT_TRUE(overlay);
  EXPECT_FALSE(overlay->tapContinue->IsActive());
  test::Wait(0.2f);
  EXPECT_TRUE(overlay->tapContinue->IsActive());
  TapAnywhere();
  EXPECT_THAT(notes, testing::ElementsAre("setup 3", "exit 3"));
  // The overlay goes, and the reference to it empties, by the next frame.
  test::Step();
  EXPECT_FALSE(overlay);
  EXPECT_TRUE(MenuTakesInput());
}

TEST_F(TutorialOverlays, TheMenuTakesTouchesAgainHoweverTheTourEnds) {
  overlay->StartTutorial(0);
  // Destroyed in the middle of a highlight, without passing through the remaining steps, the
  // overlay must still give the menu its input back.
  overlay->Host().Destroy();
  test::Step();
  EXPECT_TRUE(MenuTakesInput());
}

TEST_F(TutorialOverlays, NothingMovesOnWhileTheGamesInputIsOff) {
  overlay->StartTutorial(2);
  Utils::SetInputEnabled(false);
  // The call is dropped, not put off: with input on again the tour is still at its pause and no
  // exit has been noted.
  overlay->NextStep();
  Utils::SetInputEnabled(true);
  EXPECT_THAT(notes, testing::ElementsAre("setup 2"));
  EXPECT_EQ(overlay->currentStepIndex, 2);
}

}  // namespace
}  // namespace game
