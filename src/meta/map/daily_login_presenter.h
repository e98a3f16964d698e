#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/daily_login.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Label;
}  // namespace engine

namespace game {

/// The daily gift's button on the map: a countdown to the next gift, or a rattling box once it can be opened.
class DailyLoginPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Follows the gift from ready to waiting and back, with fades.
  void UpdateState();

 private:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void GiftTapped();
  void ShowCountdown();
  void StartRattle();
  void StopRattle();

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Object> box;
  engine::Ref<engine::CanvasGroup> counter;
  engine::Ref<engine::Label> counterLabel;
  engine::Ref<engine::CanvasGroup> nowLabel;
  engine::Ref<engine::CanvasGroup> dailyReadyLabel;
  engine::Ref<engine::CanvasGroup> dailyCountingLabel;
  engine::Ref<engine::Animator> _dailyAnimator;

  model::Shared<model::DailyLogin> dailyLogin;
  engine::Tween rattleBoxTween;
  bool canBeOpened = false;
  bool set = false;
  std::int64_t secondsTillOpening = 0;
  std::int64_t currentSecond = -1;
};

}  // namespace game
