/*
 * Replaces one axis of a rectangle's size with its measured preference, keeps the other axis, and
 * leaves a switched-off axis alone.
 */
#include "engine/ui/size_to_content.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout.h"

namespace engine {

ENGINE_COMPONENT(SizeToContent);

void SizeToContent::Bind(Fields& fields) {
  fields("width", width);
  fields("height", height);
}

void SizeToContent::Fit(Axis axis) const {
  if (!Fits(axis)) return;
  Vec2 size = Rect().Size();
  size[static_cast<int>(axis)] = Measure(Host(), axis).preferred;
  Rect().SetSize(size);
}

}  // namespace engine
