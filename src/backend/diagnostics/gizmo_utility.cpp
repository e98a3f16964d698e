/*
 * Draws arrows and circles as straight debug lines in one shared static colour, which callers set
 * beforehand.
 */
#include "backend/diagnostics/gizmo_utility.h"

#include "engine/gui/gui.h"

namespace zarvo::common::diagnostics {

using engine::Direction;
using engine::Vec2;
using engine::gui::DebugLine;

void GizmoUtility::DrawArrow(Vec2 from, Vec2 to, float arrowHeadSize) {
  constexpr float HeadAngle = 25;
  DebugLine(from, to, color);
  // Points that coincide give no direction for a head, so only the line is drawn.
  if (engine::NearlyEqual(from, to)) return;
  const float backwards = engine::AngleOf(from - to);
  for (const float turn : {HeadAngle, -HeadAngle})
    DebugLine(to, to + Direction(backwards + turn) * arrowHeadSize, color);
}

void GizmoUtility::DrawCircle(Vec2 center, float radius) {
  constexpr int Segments = 16;
  const auto point = [&](int index) { return center + Direction(360.f * index / Segments) * radius; };
  // Each segment spans 22.5 degrees, and the last ends at 360, closing the circle.
  for (int i = 0; i < Segments; ++i) DebugLine(point(i), point(i + 1), color);
}

}  // namespace zarvo::common::diagnostics
