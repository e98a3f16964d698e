/*
 * Clamps a ratio to 0..1 and hands the matching point between the range's two ends to the virtual
 * Show of the derived class.
 */
#include "meta/win_streak/win_streak_ratio_presenter.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

void WinStreakRatioPresenter::BindRange(Fields& fields, std::string_view lowName, std::string_view highName) {
  fields.Optional("image", image);
  fields(lowName, low);
  fields(highName, high);
  fields("ratio", ratio);
}

void WinStreakRatioPresenter::ApplyRatio(float r) {
  ratio = Clamp01(r);
  // With low 10, high 30 and ratio 0.25, Show gets 15; without an image only the ratio is stored.
  if (image) Show(*image, low + (high - low) * ratio);
}

}  // namespace game
