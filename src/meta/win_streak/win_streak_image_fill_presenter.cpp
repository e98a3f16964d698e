#include "meta/win_streak/win_streak_image_fill_presenter.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(WinStreakImageFillPresenter);

void WinStreakImageFillPresenter::Bind(Fields& fields) {
  fields.Optional("image", image);
  fields("minRatio", minRatio);
  fields("maxRatio", maxRatio);
  fields("ratio", ratio);
}

void WinStreakImageFillPresenter::ApplyRatio(float r) {
  ratio = Clamp01(r);
  if (image) image->SetFillAmount(minRatio + ratio * (maxRatio - minRatio));
}

}  // namespace game
