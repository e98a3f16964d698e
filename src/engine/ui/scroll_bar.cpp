/*
 * Turns a value and a share into the handle's anchors, and a pointer position back into a value.
 */
#include "engine/ui/scroll_bar.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace engine {

ENGINE_COMPONENT(ScrollBar);

void ScrollBar::Bind(Fields& fields) {
  Selectable::Bind(fields);
  fields("handle", handle);
  fields("vertical", vertical);
}

void ScrollBar::Show(float newValue, float newShare) {
  constexpr float SmallestShare = 0.1f;
  value = Clamp01(newValue);
  share = std::clamp(newShare, SmallestShare, 1.f);
  Vec2 min(0);
  Vec2 max(1);
  min[vertical] = value * (1 - share);
  max[vertical] = min[vertical] + share;
  handle->Rect().SetAnchors(min, max);
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  if (!TakesInput()) return;
  const Object& track = *handle->Parent();
  const Box box = track.Rect().LocalBox();
  // The handle's centre stays half a handle from either end: on a track of 200 with share 0.2 it
  // runs from 20 to 180, so a pointer at 60 means 0.25.
  const float halfHandle = box.Size()[vertical] * share / 2;
  Show(
      InverseLerp(box.min[vertical] + halfHandle, box.max[vertical] - halfHandle, event.LocalPosition(track)[vertical]),
      share);
  OnDragged.Raise(value);
}

}  // namespace engine
