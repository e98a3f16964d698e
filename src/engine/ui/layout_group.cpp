/*
 * Gives concrete layouts their shared parts: which children take part, where a run of a given
 * length starts, and how a child is put there. Nothing is cached, so each call sees the present
 * children.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout_element.h"

namespace engine {

LayoutGroup::Padding LayoutGroup::Padding::FromData(const Data& data) {
  const auto sides = Read<Vec4>(data);
  return {sides.x, sides.y, sides.z, sides.w};
}

void LayoutGroup::Bind(Fields& fields) {
  fields("padding", padding);
  fields("align", align);
}

void LayoutGroup::SetPadding(const Padding& value) {
  padding = value;
  Host().MarkLayoutDirty();
}

void LayoutGroup::SetAlignment(Alignment value) {
  align = value;
  Host().MarkLayoutDirty();
}

std::vector<RectTransform*> LayoutGroup::Members() const {
  std::vector<RectTransform*> members;
  for (int i = 0; i < Host().ChildCount(); ++i) {
    const Object& child = Host().Child(i);
    const bool present = child.IsActive() && !child.IsBeingDestroyed();
    if (present && child.TryRect() && !LayoutElement::IsIgnored(child)) members.push_back(child.TryRect());
  }
  return members;
}

// The order of the Alignment enumerators matters: index % 3 is the column and index / 3 the row,
// halved to 0, 0.5 or 1. Right is 5, so 1 across and 0.5 down. A length beyond the room makes the
// difference negative, and Center then overflows equally on both sides.
float LayoutGroup::AlignedStart(Axis axis, float length) const {
  const int index = static_cast<int>(align);
  const float share = static_cast<float>(axis == Axis::Horizontal ? index % 3 : index / 3) / 2;
  return padding.Before(axis) + (Room(axis) - length) * share;
}

void LayoutGroup::Place(RectTransform& member, Axis axis, float start, float length) {
  member.SetInsetAndSize(axis == Axis::Horizontal ? Edge::Left : Edge::Top, start, length);
}

}  // namespace engine
