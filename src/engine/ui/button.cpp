/*
 * A click raises OnClick only while TakesInput() holds.
 */
#include "engine/ui/button.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
  if (TakesInput()) OnClick.Raise();
}

}  // namespace engine
