/*
 * Keeps the map's win streak button in line with the streak that the booster manager holds.
 * `Present` sets the whole state at once. `Update` has the manager update the streak's time each
 * frame, and the player manager's stop event leads to `OnWinStreakEnd`, which fades to the look
 * without a streak. Both ways of drawing go through `PresentIcon`, which reads afresh whether a
 * streak runs.
 */
#include "meta/win_streak/win_streak_map_button_presenter.h"

#include "battle/boosters/booster_manager.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "meta/win_streak/win_streak_level_presenter.h"
#include "model/player_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float ShrunkIcon = 0.5f;
constexpr float GrowSeconds = 0.75f;

// Without a booster manager no streak runs, and the level below is 0.
bool StreakRuns() {
  const auto manager = GameManager::BoosterManager();
  return manager && manager->HasWinStreak();
}

int StreakLevel() {
  const auto manager = GameManager::BoosterManager();
  return manager ? manager->WinStreakLevel() : 0;
}

}  // namespace

ENGINE_COMPONENT(WinStreakMapButtonPresenter);

void WinStreakMapButtonPresenter::Bind(Fields& fields) {
  fields("scaleDownValue", scaleDownValue);
  fields.Optional("button", button);
  fields.Optional("timer", timer);
  fields.Optional("icon", icon);
  fields.Optional("labelNoTimer", labelNoTimer);
  fields.Optional("labelWithTimer", labelWithTimer);
}

void WinStreakMapButtonPresenter::Awake() {
  if (button) button->OnClick.Listen(this, &WinStreakMapButtonPresenter::OnButtonClick);
  streakStopped =
      GameManager::PlayerManager()->OnWinStreakStopped.Add(this, &WinStreakMapButtonPresenter::OnWinStreakEnd);
}

void WinStreakMapButtonPresenter::Update() {
  if (const auto manager = GameManager::BoosterManager()) manager->UpdateTimeWinStreak();
}

void WinStreakMapButtonPresenter::Present() const {
  const bool enabled = BoosterManager::IsWSMapButtonEnabledForLastGameLevel();
  Host().SetActive(enabled);
  if (enabled && icon) PresentIcon(StreakLevel(), StreakRuns());
  const bool runs = StreakRuns();
  if (labelNoTimer) labelNoTimer->SetAlpha(runs ? 0 : 1);
  if (labelWithTimer) labelWithTimer->SetAlpha(runs ? 1 : 0);
  if (timer) timer->SetAlpha(runs ? 1 : 0);
  Host().SetLocalScale(runs ? scaleDownValue : 1);
}

void WinStreakMapButtonPresenter::PresentIcon(int level, bool active) const {
  // `level` counts only while a streak runs; otherwise the badge shows the top level, whatever was
  // passed.
  if (icon) icon->Present(StreakRuns() ? level : Config::WinStreakMaxLevel, active);
}

void WinStreakMapButtonPresenter::OnButtonClick() const { GameManager::PopupManager()->PresentWinStreakPopup(); }

void WinStreakMapButtonPresenter::OnWinStreakEnd() {
  if (!Host().IsActiveInHierarchy()) return;
  // The sequence needs all four views; if one is not bound, the end state is set without
  // animation.
  if (!timer || !icon || !labelNoTimer || !labelWithTimer) return Present();
  // In the first 0.25 s the timer and its label fade while the icon shrinks to half. The badge is
  // swapped at its smallest, then grows back over 0.75 s, so the whole takes 1 s.
  tween::Sequence(this)
      .Append(tween::Fade(timer, 0, FadeSeconds))
      .Join(tween::Fade(labelWithTimer, 0, FadeSeconds))
      .Join(tween::Scale(icon, ShrunkIcon, FadeSeconds).SetEase(Ease::OutCubic))
      .AppendCallback([this] { PresentIcon(0, false); })
      .Append(tween::Fade(labelNoTimer, 1, FadeSeconds))
      .Join(tween::Scale(icon, 1, GrowSeconds).SetEase(Ease::OutBack));
}

}  // namespace game
