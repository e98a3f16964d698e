/*
 * Waits for a released scroll view to slow down, picks the reachable child nearest to the centre
 * and moves the content there along a curve. Update drives both phases: slowingDown marks the wait
 * and pageSnapInProgress the glide, which runs only once the wait is over. A drag suspends both,
 * and its release starts a new wait, so an interrupted glide is replaced by a new curve.
 */
#include "meta/map/content_snapper.h"

#include <algorithm>
#include <limits>

#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "foundation/core/utils.h"
#include "model/player.h"
#include "ui/scroll/mobile_scroll_rect.h"

namespace game {

using namespace engine;

namespace {

constexpr float Still = 0.00001f;

// A nearly zero vector gives zero, which avoids dividing by a vanishing length.
Vec2 Unit(Vec2 v) {
  const float length = Length(v);
  return length <= Still ? Vec2() : v / length;
}

}  // namespace

ENGINE_COMPONENT(ContentSnapper);

void ContentSnapper::Bind(Fields& fields) {
  fields("scrollRect", scrollRect);
  fields("parent", parent);
  fields("center", center);
  fields("velocityMin", velocityMin);
  fields("velocityMin2", velocityMin2);
  fields("LerpSnapFactor", LerpSnapFactor);
  fields("pos1Scaler", pos1Scaler);
}

Object& ContentSnapper::Content() const { return scrollRect->Content().Host(); }

Vec2 ContentSnapper::UnitVelocity() const { return Unit(scrollRect->Velocity()); }

void ContentSnapper::OnBeginDrag(const PointerEvent& /*event*/) { dragging = true; }

void ContentSnapper::OnEndDrag(const PointerEvent& /*event*/) {
  dragging = false;
  slowingDown = true;
}

void ContentSnapper::Update() {
  if (dragging) return;
  const float speed = Length(scrollRect->Velocity());
  if (slowingDown && speed < velocityMin) {
    // Island 3 allows children 0 to 3, or fewer if the parent has fewer.
    const int reachable = std::min(GameManager::Player()->Island + 1, parent->ChildCount());
    const Object* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < reachable; ++i) {
      const float distance = Distance(parent->Child(i).Position(), center->Position());
      if (distance < best) {
        best = distance;
        nearest = &parent->Child(i);
      }
    }
    if (nearest) {
      // For unit vectors the test below holds when they point at least 120 degrees apart. With the
      // child to the right of the centre, a fling to the left sums to 0 and is left alone, while
      // one to the right sums to 2 and snaps. Below velocityMin2 it snaps regardless.
      const Vec2 toward = Unit(nearest->Position() - center->Position());
      const Vec2 fling = speed >= velocityMin2 ? UnitVelocity() : Vec2();
      // A fling that still carries the child towards the centre is left to slow down.
      const bool carried = speed >= velocityMin2 && Length(toward + fling) <= Length(fling);
      if (!carried) {
        slowingDown = false;
        // The velocity is cleared only afterwards, because ScrollToChild takes the curve's
        // direction from it.
        ScrollToChild(*nearest);
        scrollRect->SetVelocity({});
      }
    }
  }
  if (pageSnapInProgress && !slowingDown) UpdatePosition();
}

void ContentSnapper::ScrollToChild(const Object& child) {
  pos0 = Content().Position();
  pos2 = pos0 + (center->Position() - child.Position());
  // At a distance of 200 and a scaler of 0.25, the control point lies 50 along the fling. With no
  // fling it equals pos0, and the path is straight.
  pos1 = Content().Position() + UnitVelocity() * Length(pos2 - pos0) * pos1Scaler;
  t = 0;
  desiredPosition = pos2;
  pageSnapInProgress = true;
}

void ContentSnapper::UpdatePosition() {
  if (Distance(Content().Position(), desiredPosition) < DistanceThreshold) {
    SetPosition(desiredPosition);
    pageSnapInProgress = false;
    return;
  }
  const Vec2 position = Utils::QuadraticBezier(pos0, pos1, pos2, t);
  // Each step covers a fixed share of what remains: at 0.11, t goes 0, 0.11, 0.2079 and so on. It
  // only creeps towards 1, so the distance check above is what ends the glide, placing the content
  // exactly on the target.
  t = std::clamp(t + (1 - t) * std::clamp(LerpSnapFactor, 0.f, 1.f), 0.f, 1.f);
  SetPosition(position);
}

void ContentSnapper::SetPosition(Vec2 position) { Content().SetPosition(position); }

}  // namespace game
