#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A shape that point queries hit: a circle when it has a radius, else a box. It moves and scales with its object.
class Collider : public Component {
 public:
  /// The enabled collider on one of `layers` that holds the point; of several, the one whose centre is nearest.
  static Ref<Collider> At(Vec2 worldPoint, LayerMask layers = AllLayers);

  void Bind(Fields& fields) override;

  bool Contains(Vec2 worldPoint) const;
  Vec2 WorldCenter() const { return Host().ToWorld(offset); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  float radius = 0;
  Vec2 size{1};
  Vec2 offset;
};

}  // namespace engine
