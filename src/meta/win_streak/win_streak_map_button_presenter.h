#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class WinStreakLevelPresenter;

/// The win streak's button on the map: the level reached and the time left, or the top level as a promise while no
/// streak runs. It ends a streak whose time is up while the map is shown.
class WinStreakMapButtonPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Shown from the level on which the win streak opens.
  void Present() const;
  /// Without a streak, the top level.
  void PresentIcon(int level, bool active) const;
  void OnButtonClick() const;
  void OnWinStreakEnd();

 private:
  void Awake() override;
  void OnDestroy() override { streakStopped.Reset(); }
  void Update() override;

  float scaleDownValue = 1;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::CanvasGroup> timer;
  engine::Ref<WinStreakLevelPresenter> icon;
  engine::Ref<engine::CanvasGroup> labelNoTimer;
  engine::Ref<engine::CanvasGroup> labelWithTimer;

  engine::Subscription streakStopped;
};

}  // namespace game
