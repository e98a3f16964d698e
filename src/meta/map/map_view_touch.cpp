/*
 * Turns taps on the map into a level or an island, and runs the islands' decorations only while
 * the map rests. HandleTouch notes where the map stood at the press and passes the release to
 * PickAt, which starts a routine for the tower or island hit. The two flags work together:
 * touchDown marks a press under way, and touchEnabled stays off while a routine owns the tap. The
 * decoration methods share selectedIslands, so that a stop reaches what a start set going.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "effects/rewards/animation_component.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/core/utils_input.h"
#include "meta/main_menu.h"
#include "meta/map/island_view.h"
#include "meta/map/level_view.h"
#include "meta/map/map_view.h"
#include "model/player_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/paging_scroll_rect.h"

namespace game {

using namespace engine;
using namespace engine::tween;

namespace {

constexpr float IslandRadius = 5.75f;
constexpr float TowerRadius = 1.5f;
/// From a tower's foot to the middle of what a finger covers.
constexpr Vec2 TowerTouchOffset{0, -0.75f};
/// A tap is void once the map has moved farther than this along an axis.
constexpr float TapDrift = 2;
constexpr float TouchDelay = 0.1f;
constexpr float ZoomScale = 1.3f;
constexpr float ZoomStep = 0.2f;
constexpr float ZoomRest = 0.4f;
constexpr float StillSeconds = 1.75f;

/// The index of the nearest point within `radius`; the earlier one wins a tie.
template <class Points>
std::optional<int> Nearest(const Points& points, Vec2 to, float radius) {
  std::optional<int> found;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < std::ssize(points); ++i) {
    const float distance = Length(points[i] - to);
    // Both tests are strict, so a point exactly at the radius is out. Distances of 3, 2 and 2 with
    // a radius of 2.5 give index 1.
    if (distance < radius && distance < best) {
      best = distance;
      found = i;
    }
  }
  return found;
}

model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }

bool MapTabSelected() {
  const Ref<MainMenu> menu = GameManager::MainMenu();
  return menu && menu->SelectedIndex() == GameManager::MapTab;
}

}  // namespace

// Clearing touchDown as well means that a press begun before the switch can't finish as a tap
// after it.
void MapView::SetTouchEnabled(bool enabled) {
  touchDown = false;
  touchEnabled = enabled;
}

Vec2 MapView::AnchoredPosition() const { return Rect().AnchoredPosition(); }

bool MapView::MovedSinceTouchDown() const {
  const Vec2 moved = AnchoredPosition() - startPosition;
  // Each axis is judged alone: a move of (1.5, 1.5) still counts as a tap, while (2.1, 0) does
  // not.
  return std::abs(moved.x) > TapDrift || std::abs(moved.y) > TapDrift;
}

void MapView::HandleTouch() {
  if (!touchEnabled || Manager().IsInTutorial() || GameManager::PopupManager()->IsPopupOpen()) return;
  if (!touchDown && Utils::GetTouchDown()) {
    touchDown = true;
    startPosition = AnchoredPosition();
    return;
  }
  const Ref<MainMenu> menu = GameManager::MainMenu();
  // MapTabSelected comes first because it is false without a menu, which keeps the later menu call
  // from a null reference.
  if (MapTabSelected() && Utils::GetTouchUp() && touchDown && menu->InputEnabled()) PickAt(Utils::GetTouchPosition());
}

void MapView::PickAt(Vec2 screenPoint) {
  const Vec2 world = Camera::MainView().ScreenToWorld(screenPoint);
  const bool clickable = clickableArea->Rect().Contains(world);
  GameManager::LogAnalyticsEvent("UI_Click_Area");

  // Islands are measured from their clouds' position, and only the nearest island's towers are
  // tried afterwards.
  std::vector<Vec2> centres;
  for (const auto& island : islands) centres.push_back(island->clouds->Position());
  const auto islandIndex = Nearest(centres, world, IslandRadius);
  if (!islandIndex || !clickable) {
    touchDown = false;
    return;
  }
  const IslandView& island = *islands[*islandIndex];
  std::vector<Vec2> feet;
  for (const auto& tower : island.level) feet.push_back(tower->Host().Position() + TowerTouchOffset);
  // A tower with its foot at (4, 3) is measured from (4, 2.25), so a tap at (4, 1) is 1.25 away
  // and hits it.
  if (const auto slot = Nearest(feet, world, TowerRadius)) {
    touchEnabled = false;
    StartRoutine(TouchLevelRoutine(island.level[*slot]->Host().Parent()));
  } else if (Config::ZoomEnabled) {
    touchEnabled = false;
    StartRoutine(TouchIslandRoutine(island.clouds));
  } else {
    touchDown = false;
    touchEnabled = true;
  }
}

// The reference is taken by value so that the coroutine's frame holds it across the waits; it is
// tested again after them because the object may be gone. Touch comes back at the end whether or
// not the zoom ran.
Routine MapView::TouchIslandRoutine(Ref<Object> obj) {
  co_await Seconds(TouchDelay);
  if (!MovedSinceTouchDown() && obj) {
    RectTransform& content = scrollRect->Content();
    co_await MoveAnchored(content, CenterOfItem(*obj), ZoomStep).SetEase(Ease::OutSine);
    co_await Seconds(ZoomStep);
    // CenterOfItem depends on the host's scale, which this tween changes, so the content is placed
    // anew on each update.
    co_await Scale(Host(), {ZoomScale, ZoomScale}, ZoomStep).SetEase(Ease::OutSine).OnUpdate(this, [this, obj] {
      if (obj) scrollRect->Content().SetAnchoredPosition(CenterOfItem(*obj));
    });
    co_await Seconds(ZoomRest);
  }
  SetTouchEnabled(true);
}

Vec2 MapView::CenterOfItem(const Object& obj) const {
  const Object& view = scrollRect->Host();
  const Vec2 scale = Host().LocalScale();
  const Vec2 viewSize = viewport->Rect().Size();
  const Vec2 contentSize = scrollRect->Content().Size();
  const Vec2 content = view.ToLocal(scrollRect->Content().Host().Position());
  const Vec2 item = view.ToLocal(obj.Position());
  const auto axis = [&](int i) {
    // With a view of 10, content of 40 at position 0 and scale 1, an item at 12 gives 5 - 12 = -7.
    // An item at 2 gives 3 and is held at 0, and one at 38 gives -33 and is held at -30, so no
    // edge comes into view. The scaled content must be at least as large as the view, as
    // std::clamp needs its bounds in order.
    return std::clamp(viewSize[i] / 2 + (content[i] - item[i]), viewSize[i] - scale[i] * contentSize[i], 0.f);
  };
  return {axis(0), axis(1)};
}

// A drag stops the decorations once and keeps the clock at zero; they start again after more than
// 1.75 seconds without one.
void MapView::AnimationUpdate(float delta) {
  timeElapsed += delta;
  if (scrollRect->IsDragging()) {
    if (animationsEnabled) AnimationsDisabled();
    animationsEnabled = false;
    timeElapsed = 0;
  } else if (!animationsEnabled && timeElapsed > StillSeconds) {
    animationsEnabled = true;
    AnimationsEnabled();
  }
}

void MapView::AnimationsEnabled() {
  numSelectedIslands = 0;
  selectedIslands.clear();
  const Object& parent = *Host().Parent();
  const RectTransform& area = parent.Rect();
  // The record counts from 1, so islands 0 to Island - 1 are open; the minimum keeps the loop
  // inside the list.
  const int unlocked = std::min(GameManager::Player()->Island, static_cast<int>(islands.size()));
  for (int i = 0; i < unlocked; ++i) {
    if (area.Contains(islands[i]->island->Position())) {
      selectedIslands.push_back(islands[i]);
      ++numSelectedIslands;
    }
  }
  IterateIslands(selectedIslands, numSelectedIslands,
                 [](AnimationComponent& decoration, int index) { decoration.AnimationStart(index); });
}

void MapView::AnimationsDisabled() {
  IterateIslands(selectedIslands, numSelectedIslands,
                 [](AnimationComponent& decoration, int index) { decoration.AnimationStop(index); });
}

// Joining the selection lets the next AnimationsDisabled stop this island along with the others.
void MapView::AddVisibleIsland(const Ref<IslandView>& island) {
  selectedIslands.push_back(island);
  ++numSelectedIslands;
  IterateIslands({island}, 1, [](AnimationComponent& decoration, int index) { decoration.AnimationStart(index); });
}

// The parameter hides the member of the same name: only the islands passed in are walked. Island
// decorations receive the island's index, tower decorations the tower's.
void MapView::IterateIslands(const std::vector<Ref<IslandView>>& islands, int num, const DecorationCall& call) {
  for (int i = 0; i < num && i < std::ssize(islands); ++i) {
    if (!islands[i]) continue;
    const IslandView& island = *islands[i];
    for (const auto& decoration : island.animations) call(*decoration, island.index);
    for (const auto& tower : island.level) {
      for (const auto& decoration : tower->animations) call(*decoration, tower->index);
    }
  }
}

}  // namespace game
