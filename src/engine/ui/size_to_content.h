#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Gives its rectangle the size that its layout group or graphic prefers.
class SizeToContent : public Component {
 public:
  void Bind(Fields& fields) override;
  void Fit(Axis axis) const;
  bool Fits(Axis axis) const { return Enabled() && (axis == Axis::Horizontal ? width : height); }

 private:
  void OnEnable() override { Host().MarkLayoutDirty(); }

  bool width = false;
  bool height = false;
};

}  // namespace engine
