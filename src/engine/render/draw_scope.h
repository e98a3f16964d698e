#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// What an object's ancestors have decided about its drawing.
struct DrawContext {
  /// Set under a canvas: the place of whatever has no layer of its own.
  std::optional<SortKey> canvasKey;
  /// Set under a canvas: its camera, or null when it only follows the main one.
  std::optional<const Camera*> canvasCamera;
  /// For whatever has no layer of its own.
  float alpha = 1;
  /// In the world.
  std::optional<Box> clip;
  /// Set by a sorting group, to have its object and the descendants sorted among themselves.
  struct Group {
    std::optional<SortingLayer> layer;
    int order = 0;
  };
  std::optional<Group> opensGroup;
};

/// A component that bears on the drawing of its object and all below it.
class DrawScope : public Component {
 public:
  /// Called whether or not the component is enabled.
  virtual void Apply(DrawContext& context) const = 0;
};

}  // namespace engine
