#pragma once

#include "engine/scene/object.h"

namespace game {

/// Lifts a result screen's row of buttons to stand close under its sheet when the sheet is short, and leaves it where
/// the frame stands it when the sheet is tall; with `lowerUnderATallSheet`, for a screen with nothing under its
/// buttons, a sheet that reaches down to them lowers them as well. `buttonHeight` is the tallest button's height.
/// Returns how far the row rose, in the frame's units (0 when it stays, below 0 when it was lowered).
float SeatButtonsUnderSheet(const engine::Object& sheet, engine::Object& row, float buttonHeight,
                            bool lowerUnderATallSheet = false);

}  // namespace game
