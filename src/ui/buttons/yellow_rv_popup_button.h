#pragma once

#include <optional>

#include "ui/buttons/small_title_popup_button.h"

namespace game {

/// The button for a revive by video. All of them share one cool-down, which outlasts the run.
class YellowRVPopupButton : public SmallTitlePopupButton {
 public:
  static constexpr char TimerKey[] = "TimeForReviveTimer";

  /// To be called after a video has revived the heroes.
  static void StartCoolDown();

  void Bind(engine::Fields& fields) override;

 private:
  void Update() override;
  void ShowAvailable(bool available);

  engine::Ref<engine::Object> timerObject;
  engine::Ref<engine::Label> timerText;
  engine::Ref<engine::Image> adIcon;
  engine::Sprite adIconOn;
  engine::Sprite adIconOff;
  engine::Ref<engine::Object> reviveTextOn;
  engine::Ref<engine::Object> reviveTextOff;
  /// The look that is showing; none before the first.
  std::optional<bool> activated;
};

}  // namespace game
