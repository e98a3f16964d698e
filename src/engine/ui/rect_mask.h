#pragma once

#include "engine/render/draw_scope.h"

namespace engine {

/// Clips its object and everything below it, sprites and UI alike, to its rectangle.
class RectMask : public DrawScope {
 public:
  /// Whether no enabled mask at or above `object` hides the point.
  static bool Reveals(const Object& object, Vec2 worldPoint);

  void Bind(Fields& fields) override;
  void Apply(DrawContext& context) const override;
  /// Upright, whatever the object's rotation.
  Box WorldBox() const;

 private:
  void Awake() override;

  /// How far the window reaches beyond the rectangle on each side.
  Vec2 margin{0, 0};
};

}  // namespace engine
