/*
 * Keeps the enabled colliders in a list through `OnEnable` and `OnDisable`, which `At` scans for
 * those on the wanted layers that contain a point.
 */
#include "engine/input/collider.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

std::vector<Collider*> enabledColliders;

}  // namespace

ENGINE_COMPONENT(Collider);

Ref<Collider> Collider::At(Vec2 worldPoint, LayerMask layers) {
  const auto distance = [worldPoint](const Collider* collider) {
    return Distance(collider->WorldCenter(), worldPoint);
  };
  Collider* nearest = nullptr;
  for (Collider* collider : enabledColliders) {
    if ((MaskOf(collider->Host().GetLayer()) & layers) == 0 || !collider->Contains(worldPoint)) continue;
    // Strictly nearer, so of two equally near centres the one enabled first wins.
    if (!nearest || distance(collider) < distance(nearest)) nearest = collider;
  }
  return nearest;
}

void Collider::Bind(Fields& fields) {
  fields("radius", radius);
  fields("size", size);
  fields("offset", offset);
}

bool Collider::Contains(Vec2 worldPoint) const {
  // An object scaled to 0 on an axis has no inverse to map the point back with, so it holds
  // nothing.
  if (!std::isnormal(Host().WorldMatrix().Determinant())) return false;
  const Vec2 local = Host().ToLocal(worldPoint);
  return radius > 0 ? Distance(local, offset) <= radius : Box::Around(offset, size).Contains(local);
}

void Collider::OnEnable() { enabledColliders.push_back(this); }

void Collider::OnDisable() { std::erase(enabledColliders, this); }

}  // namespace engine
