#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

/// Keeps a child, laid out for a given width, whole on a narrower screen: when less than that width of the object is on
/// the screen, the child is scaled down as a whole until the width fits what is visible, and still spans the object.
/// Otherwise it is left at full size. The child is anchored along the top, with its pivot on its left edge.
class FitWidth : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// The child's scale now: 1, or less on a narrower object.
  float Scale() const;

 private:
  void Awake() override { Fit(); }
  void Start() override { Fit(); }
  void OnRectChanged() override { Fit(); }
  void OnParentChanged() override { Fit(); }
  float VisibleWidth() const;
  void Fit() const;

  engine::Ref<engine::Object> target;
  /// The width the child is laid out for.
  float width = 540;
};

}  // namespace game
