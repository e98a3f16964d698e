#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

/// How a row or a column sizes its children on one axis: as they are, as they prefer, or to fill the room.
enum class ChildSize { Own, Preferred, Fill };
ENGINE_ENUM(ChildSize, Own, Preferred, Fill)

/// Children side by side along one axis.
class LinearLayout : public LayoutGroup {
 public:
  void Bind(Fields& fields) override;

  float Spacing() const { return spacing; }
  void SetSpacing(float value);

  float PreferredLength(Axis axis) const override;
  void Arrange(Axis axis) const override;

 protected:
  explicit LinearLayout(Axis direction) : direction(direction) {}

 private:
  Extent ExtentOf(const RectTransform& member, Axis axis) const;
  void ArrangeAlong() const;
  void ArrangeAcross(Axis axis) const;

  Axis direction;
  float spacing = 0;
  ChildSize widths = ChildSize::Own;
  ChildSize heights = ChildSize::Own;
  /// Flexible children give up what is missing but take none of the room left over.
  bool shrinkOnly = false;
  /// Room that no child takes goes to the gaps between them, so that they stand evenly from end to end.
  bool spread = false;
};

class RowLayout final : public LinearLayout {
 public:
  RowLayout() : LinearLayout(Axis::Horizontal) {}
};

class ColumnLayout final : public LinearLayout {
 public:
  ColumnLayout() : LinearLayout(Axis::Vertical) {}
};

}  // namespace engine
