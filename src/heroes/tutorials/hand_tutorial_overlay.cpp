#include "heroes/tutorials/hand_tutorial_overlay.h"

#include <algorithm>
#include <vector>

#include "effects/anim/anim_util.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/local_text.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "meta/main_menu.h"
#include "meta/map/island_view.h"
#include "meta/map/map_menu.h"
#include "meta/map/map_view.h"
#include "model/player.h"
#include "ui/screen/screen_fit.h"

namespace game {

using namespace engine;

std::optional<RingRound> RingRoundTheWords(std::span<const Ref<Object>> words) {
  // A little inside the arrows' inner edge, for the words' outline.
  constexpr float Inside = 0.6f;
  std::vector<Vec2> corners;
  for (const Ref<Object>& word : words) {
    const Label* label = word ? word->TryGet<Label>() : nullptr;
    if (!label || label->Text().empty() || !word->IsActiveInHierarchy()) continue;
    const Box ink = label->InkBounds();
    for (const Vec2& corner : {ink.min, ink.max, Vec2(ink.min.x, ink.max.y), Vec2(ink.max.x, ink.min.y)})
      corners.push_back(word->ToWorld(corner));
  }
  if (corners.empty()) return std::nullopt;
  Box all{corners.front(), corners.front()};
  for (const Vec2& corner : corners) all = all.Including(corner);
  RingRound ring{all.Center()};
  for (const Vec2& corner : corners) ring.half = std::max(ring.half, Length(corner - ring.middle) / Inside);
  return ring;
}

void HandTutorialOverlay::Bind(Fields& fields) {
  fields.Required("canvas", canvas);
  fields.Required("overlayImage", overlayImage);
  fields.Optional("turningPart", turningPart);
}

void HandTutorialOverlay::Begin(bool turningHand, bool fitThinScreen) {
  touchEnabled = false;
  overlayTransform = overlayImage->Host();
  handButton->OnClick.Listen(this, &HandTutorialOverlay::OnTapTarget);
  canvas->SetCamera(Camera::Main());
  GameManager::Player()->IsInTutorial = true;
  if (const auto menu = GameManager::MainMenu()) menu->SetInputEnabled(false);
  if (turningHand) AnimUtil::Rotate(turningPart ? turningPart : handButton->Host(), TurnTime);
  if (fitThinScreen) FitThinScreen();
}

void HandTutorialOverlay::FitThinScreen() const {
  if (ScreenFit::ThinDevice()) ScreenFit::SetMatchFactorOf(Host(), ScreenFit::AspectRatio());
}

bool HandTutorialOverlay::TakeTap() {
  if (!touchEnabled || !Utils::GetTouchUp()) return false;
  touchEnabled = false;
  return true;
}

void HandTutorialOverlay::GiveInputBack() {
  if (const auto player = GameManager::Player()) player->IsInTutorial = false;
  if (const auto menu = GameManager::MainMenu()) menu->SetInputEnabled(true);
}

void HandTutorialOverlay::PlaceOverlayAt(Vec2 world) const { overlayTransform->SetPosition(world); }

void HandTutorialOverlay::PlaceHandAt(Object& hand, const Object& spot) const {
  PlaceOverlayAt(spot.Position());
  hand.Rect().SetAnchors(spot.Rect().AnchorMin(), spot.Rect().AnchorMax());
  hand.Rect().SetAnchoredPosition(spot.Rect().AnchoredPosition());
}

Tween HandTutorialOverlay::MoveOverlayTo(Vec2 world, float seconds) const {
  return tween::Move(overlayTransform, world, seconds);
}

void HandTutorialOverlay::HoldHintBox(Ref<WhiteBoxOverlay> box) {
  if (!box) return;
  heldBox = std::move(box);
  boxHome = heldBox->Host().Parent();
  heldBox->canAnimateOut = false;
  heldBox->Host().SetParent(Host());
}

void HandTutorialOverlay::LetGoOfHintBox() const {
  if (heldBox) heldBox->canAnimateOut = true;
}

void HandTutorialOverlay::OnDestroy() {
  // The box belongs to the pool, and outlives the tour. Going down with the tour has already reset it, so it would
  // wait in its home's corner, deaf to taps: it goes back to the pool at once.
  if (heldBox && boxHome && heldBox->Host().IsWithin(Host())) {
    heldBox->Host().SetParent(boxHome);
    heldBox->Hide();
  }
  GiveInputBack();
}

std::vector<Box> HandTutorialOverlay::IslandNames(bool wordsOnly) const {
  std::vector<Box> names;
  const Ref<MapMenu> map = GameManager::MainMenu()->MapMenu();
  if (!map || !map->mapView || !canvas) return names;
  const CameraView view = canvas->View();
  for (const Ref<IslandView>& island : map->mapView->Islands()) {
    const Ref<SpriteRenderer> ribbon = island->nameRibbon ? island->nameRibbon->Get<SpriteRenderer>() : nullptr;
    if (!ribbon || !ribbon->Host().IsActiveInHierarchy()) continue;
    const Label* words = wordsOnly && island->areaLabel ? island->areaLabel->Host().TryGet<Label>() : nullptr;
    if (wordsOnly && !words) continue;
    const Box world = words ? words->Host().WorldMatrix().Bounds(words->InkBounds()) : ribbon->WorldBox();
    const Box seen = Camera::MainView().WorldToScreenMatrix().Bounds(world);
    const Vec2 a = view.ScreenToWorld(seen.min);
    const Vec2 b = view.ScreenToWorld(seen.max);
    names.push_back({{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
  }
  return names;
}

Tween HandTutorialOverlay::FadeOverlay(float seconds) const {
  Tween fade = tween::Sequence(this);
  for (const Ref<Image>& image : overlayTransform->GetAllInChildren<Image>()) {
    if (!image->Host().IsWithin(handButton->Host())) fade.Join(tween::Tint(image, Color(0, 0, 0, 0), seconds));
  }
  return fade;
}

}  // namespace game
