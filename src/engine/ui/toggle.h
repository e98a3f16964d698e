#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A switch or a check box.
class Toggle : public Selectable, public IClickHandler {
 public:
  /// Raised by a change from code too.
  Event<bool> OnValueChanged;

  void Bind(Fields& fields) override;

  bool IsOn() const { return isOn; }
  void SetOn(bool value);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnEnable() override;
  void ShowValue() const;

  bool isOn = false;
  Ref<Object> whenOn;
  Ref<Object> whenOff;
};

}  // namespace engine
