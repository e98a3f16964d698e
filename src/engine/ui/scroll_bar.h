#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A handle that slides in its parent's rectangle. Value 0 is the left or the bottom.
class ScrollBar : public Selectable, public IDragHandler {
 public:
  /// Raised when the player moves the handle.
  Event<float> OnDragged;

  void Bind(Fields& fields) override;

  float Value() const { return value; }
  /// `share` is how much of the track the handle covers.
  void Show(float newValue, float newShare);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  Ref<Object> handle;
  bool vertical = true;
  float value = 0;
  float share = 1;
};

}  // namespace engine
