/*
 * Limits both drawing and touches to a rectangle, using the same WorldBox for each so that they
 * agree on the edge.
 */
#include "engine/ui/rect_mask.h"

#include "engine/scene/fields.h"

namespace engine {

ENGINE_COMPONENT(RectMask);

bool RectMask::Reveals(const Object& object, Vec2 worldPoint) {
  for (const Object* level = &object; level; level = level->TryParent()) {
    const RectMask* mask = level->TryGet<RectMask>();
    if (mask && mask->Enabled() && !mask->WorldBox().Contains(worldPoint)) return false;
  }
  return true;
}

void RectMask::Bind(Fields& fields) { fields("margin", margin); }

void RectMask::Awake() { Host().EnsureRect(); }

void RectMask::Apply(DrawContext& context) const {
  // Intersecting with the clip already set means a nested mask can only narrow the window.
  if (Enabled()) context.clip = context.clip ? context.clip->Intersection(WorldBox()) : WorldBox();
}

Box RectMask::WorldBox() const {
  const Box box = Rect().LocalBox();
  // The margin is added in local units, so it scales with the object: 10 at scale 2 reaches 20 in
  // the world.
  return Host().WorldMatrix().Bounds({box.min - margin, box.max + margin});
}

}  // namespace engine
