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
                        KeepTheFingerOffTheNames();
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

// The finger reaches in from the left, level with the chest; on some screens the island's name comes up to it, and the
// finger reaches further in, off its words.
void TutorialOverlay1::KeepTheFingerOffTheNames() const {
  constexpr float Gap = 2;
  const Ref<Object> finger = handButton ? handButton->Host().Find("Pointer") : nullptr;
  if (!finger || !finger->TryParent()) return;
  const Box box = finger->Rect().WorldBox();
  float right = box.min.x;
  for (const Box& name : IslandNames(true)) {
    if (name.max.x > box.min.x && name.min.x < box.Center().x && name.max.y > box.min.y && name.min.y < box.max.y)
      right = std::max(right, name.max.x);
  }
  if (right <= box.min.x) return;
  const float scale = finger->TryParent()->WorldScale().x;
  finger->Rect().SetAnchoredPosition(finger->Rect().AnchoredPosition() + Vec2((right - box.min.x) / scale + Gap, 0));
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
