#pragma once

#include "engine/scene/component.h"

namespace game {

/// Lets a child of a `CanvasChildSafeArea` reach back over the margins, on the chosen edges.
class CanvasUnsafeArea : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

 private:
  void Awake() override { Fit(); }
  void Start() override { Fit(); }
  void OnParentChanged() override { Fit(); }
  void Fit() const;

  bool top = true;
  bool bottom = true;
  bool left = true;
  bool right = true;
};

}  // namespace game
