/*
 * Binds the caption, background and button of a console row, which the console fills.
 */
#include "flow/debug/debug_log_row.h"

#include "engine/scene/fields.h"

namespace game {

ENGINE_COMPONENT(DebugLogRow);

void DebugLogRow::Bind(engine::Fields& fields) {
  fields("Text", Text);
  fields("Background", Background);
  fields("Button", Button);
}

}  // namespace game
