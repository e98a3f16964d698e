#pragma once

#include "engine/scene/object.h"

namespace engine {

/// What an object asks of a layout along one axis.
struct Extent {
  float preferred = 0;
  /// Its share of the room that is left over.
  float flexible = 0;
};

/// From its `LayoutElement` where that speaks, else its layout group, else its graphic, else its own size.
Extent Measure(const Object& object, Axis axis);

/// Lays out now what the end of the frame would: the object, and the groups around and below it.
void RebuildLayout(Object& object);
/// Rebuilds all that is marked dirty.
void UpdateLayouts();

}  // namespace engine
