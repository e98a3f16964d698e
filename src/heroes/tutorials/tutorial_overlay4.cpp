/*
 * Glides the overlay to the map's spin wheel, opens the hint box there and, on a tap, notes the
 * introduction and opens the wheel itself. Start chains the timed part; taps count from its end,
 * about 2.6 seconds in (0.1 + 0.5 + 2).
 */
#include "heroes/tutorials/tutorial_overlay4.h"

#include <algorithm>
#include <limits>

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
  // The wheel's position is read after this short wait, not in Start, and the glide aims at that
  // one reading.
  tween::Sequence(this).AppendInterval(0.1f).AppendCallback(this, [this] {
    const Ref<MapMenu> map = GameManager::MainMenu()->MapMenu();
    tween::Sequence(this)
        .AppendInterval(0.5f)
        .Append(MoveOverlayTo(map->SpinWheelPresenter()->Position() + BelowTheWheel, 2))
        .AppendCallback(this,
                        [this, map] {
                          LiftTheFingerOverTheNames();
                          spinWheelOverlay = map->ShowSpinwheelBoxOverlay();
                          HoldHintBox(spinWheelOverlay);
                        })
        .OnComplete(this, [this] {
          touchEnabled = true;
          LetGoOfHintBox();
        });
  });
}

// The finger reaches in level with the wheel; on a narrow screen the island's name comes down beside it, and the finger
// rises over it, its tip still on the wheel.
void TutorialOverlay4::LiftTheFingerOverTheNames() const {
  constexpr float Gap = 2;
  const Ref<Object> finger = handButton ? handButton->Host().Find("Pointer") : nullptr;
  if (!finger || !finger->TryParent()) return;
  const Box box = finger->Rect().WorldBox();
  float top = -std::numeric_limits<float>::infinity();
  for (const Box& name : IslandNames()) {
    if (name.max.x > box.min.x && name.min.x < box.max.x && name.max.y > box.min.y && name.min.y < box.max.y)
      top = std::max(top, name.max.y);
  }
  // With no name in the way, top is still minus infinity. Otherwise the world distance is turned
  // into the parent's units: a name's top at 1.5, the finger's foot at 1 and a scale of 0.01 lift
  // it by 50 + 2 = 52.
  if (top <= box.min.y) return;
  const float scale = finger->TryParent()->WorldScale().y;
  finger->Rect().SetAnchoredPosition(finger->Rect().AnchoredPosition() + Vec2(0, (top - box.min.y) / scale + Gap));
}

void TutorialOverlay4::OnTapTarget() {
  if (!TakeTap()) return;
  // Progress is saved before the wheel opens. The call after Destroy goes through GameManager and
  // uses no member of this overlay.
  GameManager::Tutorial()->SetSpinWheelIntroduced();
  GameManager::PlayerManager()->Save();
  GiveInputBack();
  Host().Destroy();
  GameManager::MainMenu()->MapMenu()->SpinWheelSelected();
}

}  // namespace game
