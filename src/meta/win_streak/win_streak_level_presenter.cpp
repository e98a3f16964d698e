/*
 * Shows the badge sprite for a level and switches the halo with it, either when called or from
 * authored values in `Awake`.
 */
#include "meta/win_streak/win_streak_level_presenter.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(WinStreakLevelPresenter);

void WinStreakLevelPresenter::Bind(Fields& fields) {
  fields.Optional("image", image);
  fields.Optional("halo", halo);
  fields.Optional("spriteLevels", spriteLevels);
  fields.Optional("setLevelAtAwake", setLevelAtAwake);
  fields.Optional("levelAtAwake", levelAtAwake);
  fields.Optional("enableHaloAtAwake", enableHaloAtAwake);
}

void WinStreakLevelPresenter::Awake() {
  if (halo) haloImage = halo->Get<engine::Image>();
  if (setLevelAtAwake) Present(levelAtAwake, enableHaloAtAwake);
}

void WinStreakLevelPresenter::Present(int winStreakLevel, bool enableHalo) {
  // Without an image nothing is done, and the halo too keeps its state.
  if (!image) return;
  const bool shown = winStreakLevel > 0 && !spriteLevels.empty();
  if (shown) {
    const int count = static_cast<int>(spriteLevels.size());
    // Levels past the last sprite reuse it: with 5 sprites, level 7 takes index 4, and level 1
    // takes index 0.
    image->SetSprite(spriteLevels[std::min(winStreakLevel, count) - 1]);
  }
  image->SetEnabled(shown);
  SetActive(halo, shown && enableHalo);
}

}  // namespace game
