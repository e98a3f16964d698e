/*
 * Lays members out in equal cells by index, one axis at a time. Measuring and arranging both take
 * their column count from ColumnsInUse, so they agree as long as the room across stays the same.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace engine {
namespace {

// Rounds up: 7 members in 3 columns give 9 / 3 = 3 rows.
int RowsFor(int count, int columns) { return (count + columns - 1) / columns; }

}  // namespace

ENGINE_COMPONENT(GridLayout);

void GridLayout::Bind(Fields& fields) {
  LayoutGroup::Bind(fields);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("columns", columns);
  fields("alignLastRow", alignLastRow);
}

void GridLayout::SetCellSize(Vec2 value) {
  cellSize = value;
  Host().MarkLayoutDirty();
}

void GridLayout::SetColumns(int value) {
  columns = value;
  Host().MarkLayoutDirty();
}

int GridLayout::ColumnsInUse(int memberCount) const {
  constexpr float Slack = 0.001f;
  // The last column has no gap after it, so one is added to the room: 320 with cells of 100 and
  // spacing 10 gives 330 / 110 = 3. The slack keeps rounding from losing a column that just fits.
  const int fitting = FloorToInt((Room(Axis::Horizontal) + spacing.x + Slack) / std::max(cellSize.x + spacing.x, 1.f));
  // At least 1 even without members, since callers divide by it.
  return std::max(1, std::min(columns > 0 ? columns : fitting, memberCount));
}

float GridLayout::Span(Axis along, int cells) const {
  const int axis = static_cast<int>(along);
  return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

float GridLayout::PreferredLength(Axis axis) const {
  const int count = static_cast<int>(Members().size());
  const int across = ColumnsInUse(count);
  return GetPadding().Total(axis) + Span(axis, axis == Axis::Horizontal ? across : RowsFor(count, across));
}

void GridLayout::Arrange(Axis along) const {
  const auto members = Members();
  const int count = static_cast<int>(members.size());
  const int across = ColumnsInUse(count);
  const int axis = static_cast<int>(along);
  for (int i = 0; i < count; ++i) {
    const int row = i / across;
    // With 7 members in 3 columns the last row counts min(3, 7 - 6) = 1 and is aligned as one
    // cell.
    const int inRow = alignLastRow ? std::min(across, count - row * across) : across;
    const float start = AlignedStart(along, Span(along, along == Axis::Horizontal ? inRow : RowsFor(count, across)));
    const int cell = along == Axis::Horizontal ? i % across : row;
    Place(*members[i], along, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
  }
}

}  // namespace engine
