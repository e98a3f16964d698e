#pragma once

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace engine {
class Animator;
class CanvasGroup;
class Label;
}  // namespace engine

namespace game {

class LocalTextMeshUI;

/// The spin wheel's button on the map: when the next spin is ready, or that it is.
class SpinWheelPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Takes the player's wheel and shows it at once.
  void PresentSpinWheel();
  /// With `fromOnEnable` the labels switch at once; otherwise they fade.
  void UpdateChestUI(bool fromOnEnable);

 private:
  void Update() override;
  void ShowState(bool ready, bool fromOnEnable);

  engine::Ref<engine::Label> UnlockingTimeLeftLabel;
  engine::Ref<LocalTextMeshUI> readyInLabel;
  engine::Ref<engine::Object> spinLabel;
  engine::Ref<engine::CanvasGroup> _spinReadyLabel;
  engine::Ref<engine::CanvasGroup> _spinCountingLabel;
  engine::Ref<engine::Animator> _spinAnimator;

  model::Shared<model::SpinWheel> spinWheel;
  bool _continuousUpdating = false;
  float _cumulatedTime = 0;
};

}  // namespace game
