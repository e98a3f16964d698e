#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace game {

/// How long the running win streak lasts, in hours, minutes and seconds.
class WinStreakTimerPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void UpdateLabel() const;
  engine::Ref<engine::CanvasGroup> CanvasGroup() const { return canvasGroup; }

 private:
  void Awake() override;
  void Update() override { UpdateLabel(); }

  engine::Ref<engine::Label> label;
  engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace game
