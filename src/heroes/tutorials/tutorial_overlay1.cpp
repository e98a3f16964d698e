#include "heroes/tutorials/tutorial_overlay1.h"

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

/// The hand stops a little under the chest, so as not to hide it.
constexpr Vec2 BelowTheChest{0, -0.2f};

}  // namespace

ENGINE_COMPONENT(TutorialOverlay1);

void TutorialOverlay1::Bind(Fields& fields) {
  HandTutorialOverlay::Bind(fields);
  fields.Required("handButton", handButton);
  fields.Required("Position0", Position0);
}

void TutorialOverlay1::Awake() {
  Begin(false);
  const Ref<MapMenu> map = GameManager::MainMenu()->MapMenu();
  PlaceOverlayAt(Position0->Position());
  tween::Sequence(this)
      .AppendInterval(0.75f)
      .Append(MoveOverlayTo(map->KeyChestPresenter()->Position() + BelowTheChest, 2))
      .AppendCallback(this,
                      [this, map] {
                        keyChestBox = map->ShowKeyChestBoxOverlay();
                        HoldHintBox(keyChestBox);
                        HangUnderTheRing();
                      })
      .AppendInterval(2)
      .Append(FadeOverlay(1))
      .AppendCallback(this, [this] { Introduced(); });
}

// The hint hangs from a point beside and below the chest, which the ring's arrows reach as they turn: its body comes
// down under them, its pointer drawn out up to the point.
void TutorialOverlay1::HangUnderTheRing() const {
  constexpr float ArrowsReach = 0.9f;
  if (!keyChestBox || !handButton || !keyChestBox->Host().TryParent()) return;
  const Object& box = keyChestBox->Host();
  const Object& ring = handButton->Host();
  // Its box, not its picture's bounds, which grow as it turns.
  const float half = ring.Rect().Size().y * ring.WorldScale().y / 2;
  const float scale = box.TryParent()->WorldScale().y;
  const float top = box.Position().y + box.Rect().LocalBox().max.y * scale;
  const float under = ring.Rect().WorldBox().Center().y - ArrowsReach * half;
  keyChestBox->HangLower((top - under) / scale);
}

void TutorialOverlay1::Introduced() {
  GameManager::Tutorial()->SetKeyChestIntroduced();
  GameManager::PlayerManager()->Save();
  touchEnabled = true;
  LetGoOfHintBox();
}

void TutorialOverlay1::OnTapTarget() {
  if (TakeTap()) Host().Destroy();
}

}  // namespace game
