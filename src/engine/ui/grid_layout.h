#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

/// Children in equal cells, row by row.
class GridLayout final : public LayoutGroup {
 public:
  void Bind(Fields& fields) override;

  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 value);
  Vec2 Spacing() const { return spacing; }
  /// 0 is as many as fit.
  int Columns() const { return columns; }
  void SetColumns(int value);

  float PreferredLength(Axis axis) const override;
  void Arrange(Axis axis) const override;

 private:
  int ColumnsInUse(int memberCount) const;
  float Span(Axis axis, int cells) const;

  Vec2 cellSize{100};
  Vec2 spacing;
  int columns = 0;
  /// Aligns a row that is not full by itself, instead of keeping to the columns.
  bool alignLastRow = false;
};

}  // namespace engine
