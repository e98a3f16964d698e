#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

/// The cursor beside the win streak's gauge, which rises with the level.
class WinStreakCursorPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// From 0 at `minY` to 1 at `maxY`, in anchored units.
  void ApplyRatio(float r);
  float Ratio() const { return ratio; }
  void SetRatio(float value) { ApplyRatio(value); }
  engine::Ref<engine::Image> Image() const { return image; }

 private:
  void Awake() override { ApplyRatio(0); }

  engine::Ref<engine::Image> image;
  float minY = 0;
  float maxY = 0;
  float ratio = 0;
};

}  // namespace game
