/*
 * Turns a press into true and its release into false on one event.
 */
#include "ui/widgets/hold_button.h"

namespace game {

ENGINE_COMPONENT(HoldButton);

void HoldButton::OnPointerDown(const engine::PointerEvent&) { OnHoldChange.Raise(true); }

void HoldButton::OnPointerUp(const engine::PointerEvent&) { OnHoldChange.Raise(false); }

}  // namespace game
