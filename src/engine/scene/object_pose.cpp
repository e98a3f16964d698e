/*
 * Keeps an object's local pose and derives its world pose from the chain of parents. Setters mark
 * the cached matrix stale, and WorldMatrix rebuilds it on demand.
 */
#include "engine/scene/object.h"

namespace engine {

void Object::SetLocalPosition(Vec2 value) {
  // The rectangle takes over the new position first, so that its next Apply lands on the same
  // spot.
  if (rect) rect->FollowLocalPosition(value);
  MoveTo(value);
}

void Object::MoveTo(Vec2 position) {
  if (std::exchange(localPosition, position) != position) InvalidateWorld();
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(localRotation, degrees) != degrees) InvalidateWorld();
}

void Object::SetLocalScale(Vec2 value) {
  if (std::exchange(localScale, value) != value) InvalidateWorld();
}

void Object::SetPosition(Vec2 value) {
  // Exactly on the parent is exactly zero, whatever rounding the parent's scale would add.
  const bool onParent = parent && NearlyEqual(value, parent->Position());
  SetLocalPosition(onParent ? Vec2() : parent ? parent->ToLocal(value) : value);
}

float Object::Rotation() const { return Repeat(localRotation + (parent ? parent->Rotation() : 0), 360); }

// The local angle is not wrapped: 10 under a parent at 350 stores -340, which Rotation reads back
// as 10.
void Object::SetRotation(float degrees) { SetLocalRotation(degrees - (parent ? parent->Rotation() : 0)); }

Vec2 Object::WorldScale() const { return parent ? localScale * parent->WorldScale() : localScale; }

const Affine& Object::WorldMatrix() const {
  if (worldIsStale) {
    const Affine local = Affine::From(localPosition, localRotation, localScale);
    // Asking the parent refreshes it too, so a fresh object has no stale ancestor, which
    // InvalidateWorld relies on.
    world = parent ? parent->WorldMatrix() * local : local;
    worldIsStale = false;
  }
  return world;
}

void Object::InvalidateWorld() {
  // Everything below a stale object is stale already.
  if (std::exchange(worldIsStale, true)) return;
  for (const auto& child : children) child->InvalidateWorld();
}

}  // namespace engine
