/*
 * Turns the value handed to `Show` into the image's fill amount, with the range bound as
 * `minRatio` and `maxRatio`.
 */
#include "meta/win_streak/win_streak_image_fill_presenter.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(WinStreakImageFillPresenter);

void WinStreakImageFillPresenter::Bind(Fields& fields) { BindRange(fields, "minRatio", "maxRatio"); }

void WinStreakImageFillPresenter::Show(engine::Image& shown, float fill) { shown.SetFillAmount(fill); }

}  // namespace game
