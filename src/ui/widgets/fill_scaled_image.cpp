/*
 * Divides the parent's size by the object's own scale and sets the result around the centre, at
 * the start and again whenever either has changed.
 */
#include "ui/widgets/fill_scaled_image.h"

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(FillScaledImage);

void FillScaledImage::Fill() {
  const Object* parent = Host().TryParent();
  if (!parent || !parent->TryRect() || !Host().TryRect()) return;
  const Vec2 size = parent->Rect().Size();
  const Vec2 scale = Host().LocalScale();
  const bool unchanged = LengthSquared(size - lastParentSize) < 1e-10f && LengthSquared(scale - lastScale) < 1e-10f;
  // A zero scale would divide by zero; nothing is noted then, so a later update tries again.
  if (unchanged || scale.x == 0 || scale.y == 0) return;

  const Vec2 center(0.5f);
  // A parent 300 wide and a scale of 0.5 give a half of 300: the rectangle is 600 wide and appears
  // as 300.
  const Vec2 half = size / scale * 0.5f;
  Rect().SetAnchors(center, center);
  Rect().SetOffsets(-half, half);
  lastParentSize = size;
  lastScale = scale;
}

}  // namespace game
