#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "model/reward.h"

namespace engine {
class Button;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game {

class PopupView;
class ScaleEffect;
class SpinWheelRewardPresenter;
class TitlePopupButton;

/// The spin wheel: six prizes around a pointer that a rewarded video sets spinning. The prize is granted as the spin
/// begins, so nothing is lost if the popup closes; a second video can then double it.
class SpinWheelPopupContentView : public engine::Component {
 public:
  enum class SpinnerPanelState { PreSpin, Spin, Won, DoubleWon, Dismissed };

  void Bind(engine::Fields& fields) override;

  /// Called once. `dismiss` closes the popup; the content wires the title button itself.
  void Present(engine::Ref<PopupView> popupView, engine::Ref<TitlePopupButton> titleButton,
               engine::Ref<engine::Button> close, engine::Callback<> spun, engine::Callback<> dismissPopup);
  void SetState(SpinnerPanelState newState);
  /// Draws the prize, grants it and spins the pointer to it.
  void Spin();
  /// The fields pulse one after another, twice round.
  void SpinWheelAnimationActive() const;
  void ShowWatchAdError() const;
  static void TrackVideoWatch(bool adClicked);
  /// The index of the field that a draw from 0 to 100 lands on.
  static int SelectReward(const std::vector<model::Reward>& rewards, int draw);

 private:
  static constexpr int Fields = 6;
  /// Between the fields, in degrees; field k sits at `FirstFieldAngle` - k times it.
  static constexpr float FieldAngle = 60;
  static constexpr float FirstFieldAngle = 30;
  /// Under the lowest part of the winning panel.
  static constexpr float WinningPanelMargin = 20;
  static constexpr float FitSeconds = 0.2f;

  void OnDisable() override;
  void OnGui() override;
  void OnApplicationPause(bool paused) override;

  void NextState() { SetState(static_cast<SpinnerPanelState>(static_cast<int>(state) + 1)); }
  void SetTitle(const char* key) const;
  void SetTitleInteractable(bool interactable) const;
  void ResolveRewards();
  void OnSpinVideo(bool success, bool clicked);
  void PresentWon();
  /// Shrinks the content from the wheel's height to what the winning panel shows: the prizes, and under them the tip
  /// while doubling is still offered.
  void FitWinningPanel(bool withTip);
  void OnDoubleVideo(bool success, bool clicked);
  void TickAndLightFields(float& lastRotation) const;
  void FinishSpin();

  // Authored
  int spinCount = 10;
  float spinTime = 5;
  std::vector<engine::Ref<SpinWheelRewardPresenter>> rewardPresenters;
  engine::Ref<engine::Object> spinnerPanel;
  engine::Ref<engine::Image> spinnerHandle;
  engine::Ref<engine::Object> spinnerHead;
  engine::Ref<engine::Object> rewardsContainer;
  engine::Ref<ScaleEffect> headSpinEffect;
  std::vector<engine::Curve> spinAnimationCurves;
  engine::Ref<engine::Object> winningPanel;
  engine::Ref<engine::Image> ribbon;
  engine::Ref<engine::Label> headlineLabel;
  engine::Ref<engine::Label> doubleLabel;
  engine::Ref<SpinWheelRewardPresenter> rewardPresenter1;
  engine::Ref<SpinWheelRewardPresenter> rewardPresenter2;
  engine::Ref<engine::Label> plusLabel;
  engine::Ref<engine::Label> doubleTipLabel;
  engine::Ref<engine::ParticleSystem> confettiPS;
  engine::Ref<engine::ParticleSystem> rewardEffect;
  engine::Ref<engine::ParticleSystem> lightEffect;

  // Given by `Present`
  engine::Ref<PopupView> popup;
  engine::Ref<TitlePopupButton> popupButton;
  engine::Ref<engine::Button> closeButton;
  engine::Callback<> onSpin;
  engine::Callback<> dismiss;

  SpinnerPanelState state = SpinnerPanelState::PreSpin;
  std::vector<model::Reward> rewards;
  std::optional<model::Reward> reward;
  /// From the start of a spin until the pointer has stopped flashing.
  bool spinning = false;
};

ENGINE_ENUM(SpinWheelPopupContentView::SpinnerPanelState, PreSpin, Spin, Won, DoubleWon, Dismissed)

}  // namespace game
