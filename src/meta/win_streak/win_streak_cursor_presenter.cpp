#include "meta/win_streak/win_streak_cursor_presenter.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(WinStreakCursorPresenter);

void WinStreakCursorPresenter::Bind(Fields& fields) {
  fields.Optional("image", image);
  fields("minY", minY);
  fields("maxY", maxY);
  fields("ratio", ratio);
}

void WinStreakCursorPresenter::ApplyRatio(float r) {
  ratio = Clamp01(r);
  if (image) image->Rect().SetAnchoredY(minY + (maxY - minY) * ratio);
}

}  // namespace game
