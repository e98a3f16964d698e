/*
 * Leads a hand to the daily gifts' button on the map and opens them on a tap. `Start` takes the
 * input over and has the map refresh the button, then a delayed sequence moves the overlay there
 * and enables touch; `OnTapTarget` gives the input back and passes the click on.
 */
#include "heroes/tutorials/tutorial_daily_login_overlay.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "flow/game_manager.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"

namespace game {

using namespace engine;

namespace {

/// From the button to where the overlay rests, in world units; the hand points back at the button.
constexpr Vec2 BesideTheButton{1.35f, -0.7f};

}  // namespace

ENGINE_COMPONENT(TutorialDailyLoginOverlay);

void TutorialDailyLoginOverlay::Bind(Fields& fields) {
  HandTutorialOverlay::Bind(fields);
  fields.Required("handButton", handButton);
  fields.Required("Position0", Position0);
  fields.Optional("spinWheelOverlay", spinWheelOverlay);
}

void TutorialDailyLoginOverlay::Start() {
  Begin(true, false);
  PlaceOverlayAt(Position0->Position());
  // Set before `RefreshDailyLogin`, so that the map refreshes with the gifts already introduced.
  GameManager::Tutorial()->SetDailyLoginIntroduced();
  const Ref<MapMenu> map = GameManager::MainMenu()->MapMenu();
  map->RefreshDailyLogin();
  // The button's position is read only in the callback, after the refresh and the canvas fit
  // below. Taps count after 0.1 + 0.5 + 2 = 2.6 seconds.
  tween::Sequence(this).AppendInterval(0.1f).AppendCallback(this, [this, map] {
    tween::Sequence(this)
        .AppendInterval(0.5f)
        .Append(MoveOverlayTo(map->DailyLoginPresenter()->Position() + BesideTheButton, 2))
        .OnComplete(this, [this] { touchEnabled = true; });
  });
  FitThinScreen();
}

void TutorialDailyLoginOverlay::OnTapTarget() {
  if (!TakeTap()) return;
  GameManager::PlayerManager()->Save();
  // Input returns before the button's click is raised, so what the click opens finds the menu
  // taking touches.
  GiveInputBack();
  Host().Destroy();
  if (const auto button = GameManager::MainMenu()->MapMenu()->DailyLoginPresenter()->Get<Button>())
    button->OnClick.Raise();
}

}  // namespace game
