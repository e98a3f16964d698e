/*
 * Places the cursor's image at the height handed to `Show`, with the range bound as `minY` and
 * `maxY`; x stays.
 */
#include "meta/win_streak/win_streak_cursor_presenter.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(WinStreakCursorPresenter);

void WinStreakCursorPresenter::Bind(Fields& fields) { BindRange(fields, "minY", "maxY"); }

void WinStreakCursorPresenter::Show(engine::Image& shown, float y) { shown.Rect().SetAnchoredY(y); }

}  // namespace game
