#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/free_pouch.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace game {

/// The free pouch's cell: a countdown, or a pulsing invitation. Its template has the waiting look.
class FreePouchPresenter : public engine::Component {
 public:
  using Status = model::FreePouch::Status;

  void Bind(engine::Fields& fields) override;

  void SetState(Status value);
  /// Follows the player's pouch, while the cell is shown.
  void RefreshTimer();

  engine::Ref<engine::Button> button;

 private:
  engine::Sprite lockedBackground;
  engine::Sprite unlockedBackground;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Object> openLabel;
  engine::Ref<engine::CanvasGroup> lockedContainer;
  engine::Ref<engine::Label> timerLabel;

  Status status = Status::Waiting;
  engine::Tween openAnimation;
};

}  // namespace game
