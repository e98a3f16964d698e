#pragma once

#include "engine/core/math.h"

namespace zarvo::common::diagnostics {

/// Debug lines in the world, for this frame.
class GizmoUtility {
 public:
  static inline engine::Color color;

  /// With a head of a tenth of its length.
  static void DrawArrow(engine::Vec2 from, engine::Vec2 to) { DrawArrow(from, to, engine::Distance(from, to) / 10); }
  static void DrawArrow(engine::Vec2 from, engine::Vec2 to, float arrowHeadSize);
  static void DrawCircle(engine::Vec2 center, float radius);
};

}  // namespace zarvo::common::diagnostics
