#pragma once

#include "engine/scene/object.h"

namespace game {

class GridView;

/// Feeds a `GridView`, and hears what is done to its cells.
class GridViewDataSource {
 public:
  virtual ~GridViewDataSource() = default;

  virtual int NumberOfElementsInGridView(GridView& gridView) = 0;
  /// A new cell, or the one from `DequeueGridObjectAtIndex`.
  virtual engine::Ref<engine::Object> GridObjectForIndex(int index, GridView& gridView) = 0;
  virtual void GridObjectWasSelectedAtIndex(int index, GridView& gridView) = 0;

  // Hard presses, on cells that have a `ButtonForceTouch`
  virtual void GridObjectForceTouch(int /*index*/, GridView& /*gridView*/, float /*pressure*/) {}
  virtual void GridObjectForceTouchBegin(int /*index*/, GridView& /*gridView*/) {}
  virtual void GridObjectForceTouchEnd(int /*index*/, GridView& /*gridView*/, bool /*cancelled*/) {}
};

}  // namespace game
