#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Places its active children, anchoring them to its top left corner. It does so only after something changed.
class LayoutGroup : public Component {
 public:
  struct Padding {
    /// `[left, top, right, bottom]`, or one number.
    static Padding FromData(const Data& data);

    float Before(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  void Bind(Fields& fields) override;

  const Padding& GetPadding() const { return padding; }
  void SetPadding(const Padding& value);
  void SetAlignment(Alignment value);

  virtual float PreferredLength(Axis axis) const = 0;
  virtual void Arrange(Axis axis) const = 0;

 protected:
  std::vector<RectTransform*> Members() const;
  /// The length inside the padding.
  float Room(Axis axis) const { return Rect().Size()[static_cast<int>(axis)] - padding.Total(axis); }
  /// Where something of this length starts, from the left or the top.
  float AlignedStart(Axis axis, float length) const;
  static void Place(RectTransform& member, Axis axis, float start, float length);

 private:
  void OnEnable() override { Host().MarkLayoutDirty(); }

  Padding padding;
  Alignment align = Alignment::Center;
};

}  // namespace engine
