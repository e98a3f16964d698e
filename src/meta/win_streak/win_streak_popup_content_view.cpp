/*
 * Fills the win streak popup from the booster manager's level, and returns lines, gauge and timer
 * to the look without a streak when the player manager reports its end. Levels count from 1 but
 * lines from 0, so `Present` passes the level less one to the lines and the level itself to the
 * gauge.
 */
#include "meta/win_streak/win_streak_popup_content_view.h"

#include "battle/boosters/booster_manager.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "flow/game_manager.h"
#include "meta/win_streak/win_streak_bonus_line_presenter.h"
#include "meta/win_streak/win_streak_gauge_presenter.h"
#include "meta/win_streak/win_streak_timer_presenter.h"
#include "model/player_manager.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;

namespace {

constexpr float TimerFadeSeconds = 0.5f;

}  // namespace

ENGINE_COMPONENT(WinStreakPopupContentView);

void WinStreakPopupContentView::Bind(Fields& fields) {
  fields("winStreaks", winStreaks);
  fields.Optional("gauge", gauge);
  fields.Optional("timer", timer);
}

void WinStreakPopupContentView::Awake() {
  streakStopped =
      GameManager::PlayerManager()->OnWinStreakStopped.Add(this, &WinStreakPopupContentView::OnWinStreakEnd);
}

void WinStreakPopupContentView::Present() {
  const auto manager = GameManager::BoosterManager();
  const int level = manager ? manager->WinStreakLevel() : 0;
  // Level 0, also used without a manager, gives -1, which matches no line, so no halo is lit.
  PresentLines(level - 1);
  if (gauge) gauge->Present(level, true);
  if (timer && timer->CanvasGroup()) timer->CanvasGroup()->SetAlpha(manager && manager->HasWinStreak() ? 1 : 0);
  PlayInterfaceSound(SoundNames::Popup_Open);
}

void WinStreakPopupContentView::PresentLines(int currentWinStreakIndex) const {
  for (int i = 0; i < static_cast<int>(winStreaks.size()); ++i) {
    if (winStreaks[i]) winStreaks[i]->Present(i, i == currentWinStreakIndex);
  }
}

void WinStreakPopupContentView::OnWinStreakEnd() {
  PresentLines(-1);
  // From a shown level the gauge falls to 0; if none was shown, it hides.
  if (gauge) gauge->Present(0, true);
  if (timer && timer->CanvasGroup()) tween::Fade(timer->CanvasGroup(), 0, TimerFadeSeconds);
}

}  // namespace game
