/*
 * Turns one finger's deltas into a speed and lets the content coast on it after the release. A
 * press stores its time, the drag's start clears it, and the drag handlers pass their deltas to
 * ReceivedDelta; LateUpdate then coasts while no drag is on. The last delta and the fixed steps
 * counted since it tell whether the finger had come to rest.
 */
#include "ui/scroll/mobile_scroll_rect.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

namespace {

constexpr float TimeToStopMovement = 0.1f;
constexpr float FlickSeconds = 0.06f;
constexpr int StepsToStopMovement = 5;
constexpr float SpeedPerPixel = 100;
constexpr float Responsiveness = 10;
/// Below this squared length an offset or a speed counts as none.
constexpr float Still = 1e-10f;

}  // namespace

ENGINE_COMPONENT(MobileScrollRect);

MobileScrollRect::MobileScrollRect() { decelerationRate = 0.005f; }

void MobileScrollRect::Bind(Fields& fields) {
  ScrollView::Bind(fields);
  fields("speedupFactor", speedupFactor);
}

void MobileScrollRect::OnInitializePotentialDrag(const PointerEvent&) { initializePotentialDragTime = Time::Real(); }

void MobileScrollRect::OnBeginDrag(const PointerEvent& event) {
  // A further finger is counted even though its drag is ignored, because OnEndDrag takes one off
  // for each.
  if (++touchCount > 1) return;
  initializePotentialDragTime.reset();
  if (!IsActiveAndEnabled()) return;
  ScrollView::OnBeginDrag(event);
  ReceivedDelta(event.delta);
}

void MobileScrollRect::OnDrag(const PointerEvent& event) {
  if (touchCount > 1) return;
  lastMoveTime = Time::Real();
  ReceivedDelta(event.delta);
  if (IsActiveAndEnabled()) ScrollView::OnDrag(event);
}

void MobileScrollRect::OnEndDrag(const PointerEvent& event) {
  touchCount = std::max(touchCount - 1, 0);
  if (touchCount > 1) return;
  ScrollView::OnEndDrag(event);
  // A release has a frame of its own, without movement, so a flick ends with the movement just before it.
  const bool flicked = event.delta == Vec2() && lastMoveTime && Time::Real() - *lastMoveTime < FlickSeconds;
  // Passing on the zero delta of the release would slow the glide and make HasComeToRest see a
  // still finger.
  ReceivedDelta(flicked ? lastDeltaReceived : event.delta);
}

void MobileScrollRect::ReceivedDelta(Vec2 delta) {
  lastDeltaReceived = delta;
  noDeltaReceivedFrames = 0;
  const Vec2 target = delta * SpeedPerPixel * speedupFactor;
  // At 1/60 s the blend is about 0.17, so the speed follows the finger smoothly; from 0.1 s on it
  // is 1. A reversal skips the blend, so the content turns at once.
  const float blend = Clamp01(Time::UnscaledDelta() * Responsiveness);
  for (int axis = 0; axis < 2; ++axis) {
    const bool reversed = target[axis] * velocity[axis] < 0;
    velocity[axis] = reversed ? target[axis] : Lerp(velocity[axis], target[axis], blend);
  }
}

void MobileScrollRect::LateUpdate() {
  StopUnderRestingFinger();
  // While dragging, only the drag moves the content, and only its deltas set the speed.
  if (!dragging && !Coast()) return;
  ReportChanges();
}

bool MobileScrollRect::Coast() {
  const float seconds = Time::UnscaledDelta();
  Vec2 offset = OffsetIntoView();
  // Nothing needs moving here, but true still lets LateUpdate report.
  if (LengthSquared(offset) < Still && LengthSquared(velocity) < Still) return true;
  if (HasComeToRest(offset)) {
    StopMovement();
    return false;
  }
  const Vec2 start = Content().AnchoredPosition();
  Vec2 position = GlideFreely(seconds, offset);
  if (velocity == Vec2()) return true;
  if (movementType == MovementType::Clamped) {
    // A clamped view measures the overshoot of the new position before applying it and takes it
    // back, so the content halts at its end.
    offset = OffsetIntoView(position - start);
    position += offset;
  }
  if (HasComeToRest(offset)) {
    StopMovement();
    return false;
  }
  SetContentAnchoredPosition(position);
  return true;
}

void MobileScrollRect::StopUnderRestingFinger() {
  // A press stops a running glide once 0.1 s pass without a drag; clearing the time makes that
  // happen once per press.
  if (!initializePotentialDragTime || Time::Real() - *initializePotentialDragTime <= TimeToStopMovement) return;
  StopMovement();
  initializePotentialDragTime.reset();
}

bool MobileScrollRect::HasComeToRest(Vec2 offset) {
  const bool fingerWasStill = std::abs(lastDeltaReceived.x) < 1 && std::abs(lastDeltaReceived.y) < 1;
  return offset == Vec2() && noDeltaReceivedFrames >= StepsToStopMovement && fingerWasStill;
}

void MobileScrollRect::OnApplicationPause(bool /*paused*/) {
  if (touchCount >= 1 && dragging) {
    // A count of 1 lets OnEndDrag run through however many fingers were down, and without a move
    // time the last movement is not taken for a flick.
    touchCount = 1;
    lastMoveTime.reset();
    OnEndDrag({});
  }
  touchCount = 0;
  dragging = false;
}

}  // namespace game
