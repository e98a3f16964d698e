/*
 * Moves the content by changing its anchored position and keeps the scroll bars in step. Drag and
 * wheel events set the position directly; LateUpdate then either glides a released view or
 * measures the speed of a dragged one. ReportChanges comes last and compares with the previous
 * frame to update the bars and raise the event. A dragged bar comes back in through
 * SetNormalizedPosition. The limits rest on ContentBox and OffsetIntoView, which compare content
 * and view in the viewport's space.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_bar.h"

namespace engine {
namespace {

constexpr float UnitsPerNotch = 60;
/// Rounding in the hierarchy's matrices stays below this.
constexpr float Tolerance = 0.01f;

/// How far the content follows a finger that is `stretch` past the end.
float RubberBand(float stretch, float viewLength) {
  constexpr float Give = 0.55f;
  // Approaches the view's length but never reaches it: a stretch of 100 in a view of 100 gives
  // about 35. The sign of the stretch is kept.
  return viewLength > 0 ? std::copysign((1 - 1 / (std::abs(stretch) * Give / viewLength + 1)) * viewLength, stretch)
                        : 0;
}

}  // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::Bind(Fields& fields) {
  fields("content", content);
  fields.Optional("viewport", viewport);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
  fields("movementType", movementType);
  fields("elasticity", elasticity);
  fields("inertia", inertia);
  fields("decelerationRate", decelerationRate);
  fields("scrollSensitivity", scrollSensitivity);
  fields.Optional("horizontalScrollbar", horizontalScrollbar);
  fields.Optional("verticalScrollbar", verticalScrollbar);
  fields("scrollbarVisibility", scrollbarVisibility);
  fields("scrollbarSpacing", scrollbarSpacing);
}

void ScrollView::OnEnable() {
  if (horizontalScrollbar) ListenWhileEnabled(horizontalScrollbar->OnDragged, &ScrollView::SetHorizontalPosition);
  if (verticalScrollbar) ListenWhileEnabled(verticalScrollbar->OnDragged, &ScrollView::SetVerticalPosition);
}

void ScrollView::OnDisable() {
  // Otherwise a view disabled during a drag and enabled again would not glide until the drag's end
  // arrived.
  dragging = false;
  StopMovement();
}

Box ScrollView::ContentBox() const {
  const Box box = (Viewport().Host().WorldMatrix().Inverse() * content->WorldMatrix()).Bounds(Content().LocalBox());
  const Vec2 shortfall = Viewport().Size() - box.Size();
  // Content smaller than the view is padded up to its size, split by the pivot. With a view of
  // 100, content of 60 and pivot y 1, all 40 go below, so the content rests at the top.
  const Vec2 growth(std::max(shortfall.x, 0.f), std::max(shortfall.y, 0.f));
  return {box.min - growth * Content().Pivot(), box.max + growth * (1.f - Content().Pivot())};
}

Vec2 ScrollView::OffsetIntoView(Vec2 shift) const {
  // A view that is scaled to nothing, as a popup is when it opens, has no measures.
  if (movementType == MovementType::Unrestricted || !std::isnormal(content->WorldMatrix().Determinant())) return {};
  const Box view = Viewport().LocalBox();
  const Box box = ContentBox();
  Vec2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const float gapBefore = box.min[axis] + shift[axis] - view.min[axis];
    const float gapAfter = view.max[axis] - box.max[axis] - shift[axis];
    // The box is no smaller than the view, so there is never a real gap at both ends. A view from
    // 0 to 100 and a box from 0 to 300 shifted by 20 leave a gap of 20 before, giving -20.
    offset[axis] = gapBefore > Tolerance ? -gapBefore : gapAfter > Tolerance ? gapAfter : 0;
  }
  return offset;
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
  const Vec2 present = Content().AnchoredPosition();
  Content().SetAnchoredPosition({horizontal ? position.x : present.x, vertical ? position.y : present.y});
}

// Not clamped while content is overstretched: the result can then lie below 0 or above 1. With 100
// hidden and 50 of it passed it is 0.5. Content that fits has nothing to divide by and reports 0
// or 1.
Vec2 ScrollView::NormalizedPosition() const {
  const Box view = Viewport().LocalBox();
  const Box box = ContentBox();
  Vec2 position;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = box.Size()[axis] - view.Size()[axis];
    const float passed = view.min[axis] - box.min[axis];
    position[axis] = hidden > Tolerance ? passed / hidden : passed > Tolerance ? 1 : 0;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(float value, Axis along) {
  // Pending layout changes could still resize the content, so they are settled before it is
  // measured.
  UpdateLayouts();
  if (!std::isnormal(content->WorldMatrix().Determinant())) return;
  const int axis = static_cast<int>(along);
  const Box view = Viewport().LocalBox();
  const Box box = ContentBox();
  Vec2 position = Content().AnchoredPosition();
  // Moves the box's lower edge to where the value wants it: with the view at 0, the box at -50 and
  // 100 hidden, value 1 wants -100, a move of -50.
  position[axis] += view.min[axis] - value * (box.Size()[axis] - view.Size()[axis]) - box.min[axis];
  Content().SetAnchoredPosition(position);
  // Remaining speed would carry the content away from the position just set.
  velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // Measured against the viewport, which stays put while the content moves under the pointer.
  pointerStart = event.LocalPosition(Viewport().Host());
  contentStart = Content().AnchoredPosition();
  dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Worked out from the start of the drag rather than from the last position, so the rubber band
  // is not applied to its own result.
  const Vec2 wanted = contentStart + event.LocalPosition(Viewport().Host()) - pointerStart;
  const Vec2 offset = OffsetIntoView(wanted - Content().AnchoredPosition());
  const Vec2 give(RubberBand(offset.x, Viewport().Width()), RubberBand(offset.y, Viewport().Height()));
  // Adding the offset brings the content back to the end, and subtracting the give lets it out
  // again by the damped amount. Clamped movement stops at the end.
  SetContentAnchoredPosition(wanted + offset - (movementType == MovementType::Elastic ? give : Vec2()));
}

void ScrollView::OnScroll(const PointerEvent& event) {
  // A view that does not scroll vertically turns the wheel's y sideways: y of -1 becomes x of 1,
  // which at sensitivity 1 moves the content 60 to the left.
  const Vec2 notches = vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
  const Vec2 shift = -notches * UnitsPerNotch * scrollSensitivity;
  StopMovement();
  // The wheel gets no rubber band: even an elastic view stops at its end.
  SetContentAnchoredPosition(Content().AnchoredPosition() + shift + OffsetIntoView(shift));
}

Vec2 ScrollView::Glide(float seconds) {
  const Vec2 start = Content().AnchoredPosition();
  // The offset is taken before anything moves; GlideFreely uses it only for elastic ends.
  const Vec2 position = GlideFreely(seconds, OffsetIntoView());
  return movementType == MovementType::Clamped ? position + OffsetIntoView(position - start) : position;
}

Vec2 ScrollView::GlideFreely(float seconds, Vec2 offset) {
  const Vec2 start = Content().AnchoredPosition();
  Vec2 position = start;
  for (int axis = 0; axis < 2; ++axis) {
    if (movementType == MovementType::Elastic && offset[axis] != 0) {
      // SmoothDamp also updates the velocity, so a fling past the end runs on into the spring
      // back. Inertia is skipped for this axis.
      position[axis] = SmoothDamp(start[axis], start[axis] + offset[axis], velocity[axis], elasticity, seconds);
      continue;
    }
    // The power makes the decay independent of the frame rate: at 0.135, two half seconds leave
    // 0.367 each, together the same as one full second.
    velocity[axis] *= inertia ? std::pow(decelerationRate, seconds) : 0;
    // Decay alone never reaches zero, so slow movement is cut off here.
    if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
    position[axis] += velocity[axis] * seconds;
  }
  return position;
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!dragging) {
    SetContentAnchoredPosition(Glide(seconds));
  } else if (seconds > 0) {
    constexpr float Responsiveness = 10;
    // Needs lastPosition from the previous frame, so it must run before ReportChanges. Blending
    // smooths out jerky pointer input, and the result is the speed of the fling on release. The
    // check above avoids dividing by zero when no time passes.
    velocity = Lerp(velocity, (Content().AnchoredPosition() - lastPosition) / seconds, seconds * Responsiveness);
  }
  ReportChanges();
}

void ScrollView::ReportChanges() {
  // Each comparison is made in its own statement, since joining them with || would skip storing
  // the later values once one differed.
  const bool moved = std::exchange(lastPosition, Content().AnchoredPosition()) != Content().AnchoredPosition();
  const bool contentResized = std::exchange(lastContentBox, Content().LocalBox()) != Content().LocalBox();
  const bool viewResized = std::exchange(lastViewBox, Viewport().LocalBox()) != Viewport().LocalBox();
  if (!moved && !contentResized && !viewResized) return;
  ShowBar(horizontalScrollbar, Axis::Horizontal);
  ShowBar(verticalScrollbar, Axis::Vertical);
  // Read after the bars, because ShowBar may have resized the viewport. Such a resize is noticed
  // in the next frame, which updates the bars once more.
  OnValueChanged.Raise(NormalizedPosition());
}

void ScrollView::ShowBar(const Ref<ScrollBar>& bar, Axis along) const {
  if (!bar) return;
  const int axis = static_cast<int>(along);
  const float viewLength = Viewport().Size()[axis];
  // The lower bound keeps the division below from being by zero.
  const float contentLength = std::max(ContentBox().Size()[axis], Tolerance);
  bar->Show(NormalizedPosition()[axis], viewLength / contentLength);
  if (scrollbarVisibility == ScrollbarVisibility::Permanent) return;
  const bool needed = contentLength > viewLength + Tolerance;
  SetActive(bar, needed);
  // Without a separate viewport the view's own rectangle would be resized, so it is left alone.
  if (scrollbarVisibility != ScrollbarVisibility::AutoHideAndExpandViewport || !viewport) return;

  // The bars lie along the right and the bottom edge.
  const float room = needed ? bar->Rect().Size()[1 - axis] + scrollbarSpacing : 0;
  Vec2 min = Viewport().OffsetMin();
  Vec2 max = Viewport().OffsetMax();
  // A bar 20 thick with spacing 5 sets -25 here, or 25 at the bottom for a horizontal bar. A
  // hidden bar sets 0 and gives the room back.
  if (along == Axis::Vertical) max.x = -room;
  if (along == Axis::Horizontal) min.y = room;
  Viewport().SetOffsets(min, max);
}

}  // namespace engine
