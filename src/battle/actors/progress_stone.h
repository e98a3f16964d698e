#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

/// A picture of a hero's special stone that fills up as stones are collected.
class ProgressStone : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void SetSprite(const engine::Sprite& sprite);
  /// What has been collected.
  void SetProgressDone(float share);
  /// The same with the chain that is being drawn.
  void SetProgressSelection(float share);

  void SetActive(bool active);
  bool isActive() const;

 private:
  void Awake() override;
  static void SetProgress(const engine::Ref<engine::Image>& image, float share);

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> foregroundSelection;
  engine::Ref<engine::Image> foregroundDone;
  engine::Color tintColor;
  engine::Color backgroundTintColor;
};

}  // namespace game
