#include "heroes/tutorials/tutorial_overlay4.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 BelowTheWheel{0, -0.2f};

}  // namespace

ENGINE_COMPONENT(TutorialOverlay4);

void TutorialOverlay4::Bind(Fields& fields) {
  HandTutorialOverlay::Bind(fields);
  fields.Required("handButton", handButton);
  fields.Required("Position0", Position0);
}

void TutorialOverlay4::Start() {
  Begin(true);
  PlaceOverlayAt(Position0->Position());
  tween::Sequence(this).AppendInterval(0.1f).AppendCallback(this, [this] {
    const Ref<MapMenu> map = GameManager::MainMenu()->MapMenu();
    tween::Sequence(this)
        .AppendInterval(0.5f)
        .Append(MoveOverlayTo(map->SpinWheelPresenter()->Position() + BelowTheWheel, 2))
        .AppendCallback(this,
                        [this, map] {
                          spinWheelOverlay = map->ShowSpinwheelBoxOverlay();
                          HoldHintBox(spinWheelOverlay);
                        })
        .OnComplete(this, [this] {
          touchEnabled = true;
          LetGoOfHintBox();
        });
  });
}

void TutorialOverlay4::OnTapTarget() {
  if (!TakeTap()) return;
  GameManager::Tutorial()->SetSpinWheelIntroduced();
  GameManager::PlayerManager()->Save();
  GiveInputBack();
  Host().Destroy();
  GameManager::MainMenu()->MapMenu()->SpinWheelSelected();
}

}  // namespace game
