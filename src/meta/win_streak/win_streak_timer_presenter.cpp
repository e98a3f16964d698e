/*
 * Rewrites the label from the booster manager on each Update, so the seconds are never kept here.
 * The canvas group is looked up among the parents once, in Awake.
 */
#include "meta/win_streak/win_streak_timer_presenter.h"

#include "battle/boosters/booster_manager.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "flow/game_manager.h"
#include "foundation/core/utils.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(WinStreakTimerPresenter);

void WinStreakTimerPresenter::Bind(Fields& fields) { fields.Optional("label", label); }

void WinStreakTimerPresenter::Awake() { canvasGroup = Host().GetInParents<engine::CanvasGroup>(); }

void WinStreakTimerPresenter::UpdateLabel() const {
  if (!label) return;
  const auto manager = GameManager::BoosterManager();
  // Without a manager or a running streak the label counts 0, and no expiration is asked for.
  const std::int64_t seconds = manager && manager->HasWinStreak() ? manager->WinStreakExpirationInSeconds() : 0;
  label->SetText(Utils::FormatCountdownFullTime(seconds));
}

}  // namespace game
