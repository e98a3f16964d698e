#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

/// The filling of the win streak's gauge.
class WinStreakImageFillPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// From 0 at `minRatio` of the image to 1 at `maxRatio`.
  void ApplyRatio(float r);
  float Ratio() const { return ratio; }
  void SetRatio(float value) { ApplyRatio(value); }
  engine::Ref<engine::Image> Image() const { return image; }

 private:
  void Awake() override { ApplyRatio(0); }

  engine::Ref<engine::Image> image;
  float minRatio = 0;
  float maxRatio = 1;
  float ratio = 0;
};

}  // namespace game
