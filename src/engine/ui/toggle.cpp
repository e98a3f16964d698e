/*
 * Flips a value on a click, shows it by switching objects on and off, and raises the change event
 * once the display is up to date.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/fields.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::Bind(Fields& fields) {
  Selectable::Bind(fields);
  fields("isOn", isOn);
  fields("whenOn", whenOn);
  fields.Optional("whenOff", whenOff);
}

void Toggle::SetOn(bool value) {
  // Setting the value it already has raises nothing.
  if (std::exchange(isOn, value) == value) return;
  ShowValue();
  OnValueChanged.Raise(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (TakesInput()) SetOn(!isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Toggle::ShowValue() const {
  whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace engine
