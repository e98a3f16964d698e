/*
 * Lets an object replace the sizes that a layout would measure for it, or drop out of its parent's
 * layout. The setters store a wish and mark the layout dirty; Adjust and IsIgnored are where
 * layout code reads it back.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace engine {

ENGINE_COMPONENT(LayoutElement);

bool LayoutElement::IsIgnored(const Object& object) {
  const auto* element = object.TryGet<LayoutElement>();
  return element && element->Enabled() && element->ignoreLayout;
}

void LayoutElement::Bind(Fields& fields) {
  fields("ignoreLayout", ignoreLayout);
  fields("width", width.preferred);
  fields("minWidth", width.min);
  fields("maxWidth", width.max);
  fields("flexibleWidth", width.flexible);
  fields("height", height.preferred);
  fields("minHeight", height.min);
  fields("maxHeight", height.max);
  fields("flexibleHeight", height.flexible);
}

void LayoutElement::SetIgnoreLayout(bool value) {
  ignoreLayout = value;
  MarkDirty();
}

void LayoutElement::SetPreferredWidth(std::optional<float> value) {
  width.preferred = value;
  MarkDirty();
}

void LayoutElement::SetPreferredHeight(std::optional<float> value) {
  height.preferred = value;
  MarkDirty();
}

// Max has the last word, even over min: natural 80, min 100 and max 90 give 90. An unset field
// imposes nothing, but flexible replaces the natural value even when left at 0.
Extent LayoutElement::Adjust(Extent natural, Axis axis) const {
  const Wish& wish = axis == Axis::Horizontal ? width : height;
  const float wanted = std::max(wish.preferred.value_or(natural.preferred), wish.min.value_or(0));
  return {std::min(wanted, wish.max.value_or(wanted)), wish.flexible};
}

void LayoutElement::MarkDirty() const {
  Host().MarkLayoutDirty();
  // The parent may arrange this object among its siblings, so its layout is stale too.
  if (Object* outer = Host().TryParent()) outer->MarkLayoutDirty();
}

}  // namespace engine
