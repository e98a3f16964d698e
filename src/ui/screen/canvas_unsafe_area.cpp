/*
 * Fills the parent, then pushes the chosen edges outwards by the negated offsets of the safe area
 * above, which must have fitted itself first.
 */
#include "ui/screen/canvas_unsafe_area.h"

#include "engine/scene/fields.h"
#include "ui/screen/canvas_child_safe_area.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(CanvasUnsafeArea);

void CanvasUnsafeArea::Bind(Fields& fields) {
  fields("top", top);
  fields("bottom", bottom);
  fields("left", left);
  fields("right", right);
}

void CanvasUnsafeArea::Fit() const {
  const Ref<CanvasChildSafeArea> area = Host().GetInParents<CanvasChildSafeArea>();
  if (!area || !area->Host().TryRect() || !Host().TryRect()) return;

  const Vec2 min = area->Rect().OffsetMin();
  const Vec2 max = area->Rect().OffsetMax();
  Rect().Fill();
  // A lower offset of 40 there becomes -40 here; an edge not chosen stays at 0.
  Rect().SetOffsets({left ? -min.x : 0, bottom ? -min.y : 0}, {right ? -max.x : 0, top ? -max.y : 0});
}

}  // namespace game
