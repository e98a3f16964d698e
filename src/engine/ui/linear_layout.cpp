/*
 * Measures and places children in a row or a column. PreferredLength sums them along the direction
 * and takes the largest across it, while Arrange sets position and size on one axis at a time.
 * Both get each child's size from ExtentOf, so what is asked for and what is handed out follow the
 * same rules.
 */
#include "engine/ui/linear_layout.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/size_to_content.h"

namespace engine {

ENGINE_COMPONENT(RowLayout);
ENGINE_COMPONENT(ColumnLayout);

void LinearLayout::Bind(Fields& fields) {
  LayoutGroup::Bind(fields);
  fields("spacing", spacing);
  fields("widths", widths);
  fields("heights", heights);
  fields("shrinkOnly", shrinkOnly);
  fields("spread", spread);
}

void LinearLayout::SetSpacing(float value) {
  spacing = value;
  Host().MarkLayoutDirty();
}

Extent LinearLayout::ExtentOf(const RectTransform& member, Axis axis) const {
  const ChildSize rule = axis == Axis::Horizontal ? widths : heights;
  const auto* fitter = member.Host().TryGet<SizeToContent>();
  // A child keeps its present size under Own, unless its SizeToContent fits this axis; then it is
  // measured like the rest.
  if (rule == ChildSize::Own && !(fitter && fitter->Fits(axis))) return {member.Size()[static_cast<int>(axis)]};
  const Extent wish = Measure(member.Host(), axis);
  // Fill guarantees a weight of at least 1, so a child with no flexible wish still grows.
  return {wish.preferred, rule == ChildSize::Fill ? std::max(wish.flexible, 1.f) : wish.flexible};
}

float LinearLayout::PreferredLength(Axis axis) const {
  const auto members = Members();
  // Starting one spacing short leaves gaps only between members: three of 20 with spacing 5 give
  // 70. With no members only the padding remains.
  float length = axis == direction && !members.empty() ? -spacing : 0;
  for (const RectTransform* member : members) {
    const float preferred = ExtentOf(*member, axis).preferred;
    length = axis == direction ? length + spacing + preferred : std::max(length, preferred);
  }
  return length + GetPadding().Total(axis);
}

void LinearLayout::Arrange(Axis axis) const { axis == direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LinearLayout::ArrangeAlong() const {
  const auto members = Members();
  std::vector<Extent> extents;
  Extent total{-spacing};
  for (const RectTransform* member : members) {
    // The reference holds only until the next emplace_back may move the elements.
    const Extent& extent = extents.emplace_back(ExtentOf(*member, direction));
    total = {total.preferred + extent.preferred + spacing, total.flexible + extent.flexible};
  }

  // Flexible children take up what is left over (unless they only shrink), and give up what is missing.
  float spare = total.flexible > 0 ? Room(direction) - total.preferred : 0;
  if (shrinkOnly) spare = std::min(spare, 0.f);
  const float left = Room(direction) - total.preferred - spare;
  // Room 100 and two children of 30 with spacing 10 leave 30. With flexible weights 1 and 2 they
  // become 40 and 50; with shrinkOnly and spread the 30 widens the gap to 40 instead.
  const float gap = spacing + (spread && left > 0 && members.size() > 1 ? left / (members.size() - 1) : 0);
  // With no members the unsigned count wraps around, but its factor is then zero.
  float start = AlignedStart(direction, total.preferred + spare + (gap - spacing) * (members.size() - 1));
  for (std::size_t i = 0; i < members.size(); ++i) {
    const float share = total.flexible > 0 ? extents[i].flexible / total.flexible : 0;
    // A child that would shrink below nothing stops at 0, and the others do not make up for it, so
    // the run can exceed the room.
    const float length = std::max(extents[i].preferred + spare * share, 0.f);
    Place(*members[i], direction, start, length);
    start += length + gap;
  }
}

void LinearLayout::ArrangeAcross(Axis axis) const {
  const bool ownSize = (axis == Axis::Horizontal ? widths : heights) == ChildSize::Own;
  for (RectTransform* member : Members()) {
    const Extent extent = ExtentOf(*member, axis);
    // Only Own may overflow the room here; a measured size is cut to fit.
    const float length = extent.flexible > 0 ? Room(axis)
                         : ownSize           ? extent.preferred
                                             : std::min(extent.preferred, Room(axis));
    Place(*member, axis, AlignedStart(axis, length), length);
  }
}

}  // namespace engine
