#include "heroes/tutorials/hand_tutorial_overlay.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "effects/anim/anim_util.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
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

namespace {

/// The band that the ring's arrows turn in, as parts of its half width.
constexpr float ArrowsFrom = 0.63f;
constexpr float ArrowsTo = 0.89f;
/// The flattest a ring lies: flatter, its arrows read as dashes.
constexpr float Flattest = 0.55f;
constexpr float FlatterBy = 0.05f;
/// The room that an oval ring keeps from the words beside it, as a part of its half width along the way to them.
constexpr float Room = 0.12f;

std::array<Vec2, 4> InkCorners(const Object& word, const Label& label) {
  const Box ink = label.InkBounds();
  return {word.ToWorld(ink.min), word.ToWorld({ink.max.x, ink.min.y}), word.ToWorld(ink.max),
          word.ToWorld({ink.min.x, ink.max.y})};
}

}  // namespace

bool WordShows(const Object& word) {
  constexpr float Faintest = 0.05f;
  if (!word.IsActiveInHierarchy()) return false;
  for (const Object* outer = &word; outer; outer = outer->TryParent()) {
    const auto* group = outer->TryGet<CanvasGroup>();
    if (group && group->Enabled() && group->Alpha() < Faintest) return false;
  }
  return true;
}

namespace {

/// How far the ink, whose corners are given in the world, keeps from the ring's band, as parts of the ring's half width
/// along the way to it: inside the band or beyond it; less than none for ink that lies partly in it.
float ClearanceOf(const RingRound& ring, const std::array<Vec2, 4>& world) {
  std::array<Vec2, 4> corners{};
  float farthest = 0;
  for (std::size_t i = 0; i < world.size(); ++i) {
    const Vec2 off = world.at(i) - ring.middle;
    corners.at(i) = {off.x / ring.half, off.y / (ring.half * ring.flat)};
    farthest = std::max(farthest, Length(corners.at(i)));
  }
  if (farthest < ArrowsFrom) return ArrowsFrom - farthest;
  const float nearest = NearestToOrigin(corners);
  // Ink round the ring's middle reaches into the band.
  if (nearest == 0) return std::min(ArrowsFrom - farthest, -ArrowsTo);
  return nearest > ArrowsTo ? nearest - ArrowsTo : std::min(ArrowsFrom - farthest, nearest - ArrowsTo);
}

}  // namespace

std::optional<RingRound> RingRoundTheWords(std::span<const Ref<Object>> words, const Object* clearOf,
                                           const Object* menu) {
  // A little inside the arrows' inner edge, for the words' outline.
  constexpr float Inside = 0.6f;
  std::vector<Vec2> corners;
  for (const Ref<Object>& word : words) {
    const Label* label = word ? word->TryGet<Label>() : nullptr;
    if (!label || label->Text().empty() || !word->IsActiveInHierarchy()) continue;
    for (const Vec2& corner : InkCorners(*word, *label)) corners.push_back(corner);
  }
  if (corners.empty()) return std::nullopt;
  Box all{corners.front(), corners.front()};
  for (const Vec2& corner : corners) all = all.Including(corner);
  const auto fit = [&](float flat) {
    RingRound ring{all.Center(), 0, flat};
    for (const Vec2& corner : corners) {
      const Vec2 off = corner - ring.middle;
      ring.half = std::max(ring.half, Length({off.x, off.y / flat}) / Inside);
    }
    return ring;
  };
  const RingRound round = fit(1);
  if (!clearOf) return round;
  std::vector<std::array<Vec2, 4>> others;
  for (const Ref<Label>& label : clearOf->GetAllInChildren<Label>()) {
    const Object& word = label->Host();
    if (label->Text().empty() || !WordShows(word)) continue;
    if (std::ranges::any_of(words, [&](const Ref<Object>& ringed) { return ringed && &*ringed == &word; })) continue;
    const std::array<Vec2, 4> ink = InkCorners(word, *label);
    if (menu && !word.IsWithin(*menu) && std::ranges::all_of(ink, [&](Vec2 at) { return menu->Rect().Contains(at); }))
      continue;
    others.push_back(ink);
  }
  const auto clearance = [&](const RingRound& ring) {
    float least = std::numeric_limits<float>::infinity();
    for (const auto& other : others) least = std::min(least, ClearanceOf(ring, other));
    return least;
  };
  // The round ring where it clears them; else the roundest oval that clears them by a little room, where the eye
  // tells its arrows from their ink; else the oval that keeps farthest from them.
  if (clearance(round) >= 0) return round;
  RingRound best = round;
  float widest = clearance(round);
  for (float flat = 1 - FlatterBy; flat > Flattest - FlatterBy / 2; flat -= FlatterBy) {
    const RingRound ring = fit(flat);
    const float room = clearance(ring);
    if (room >= Room) return ring;
    if (room > widest) {
      best = ring;
      widest = room;
    }
  }
  return best;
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
