#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

/// A part of the win streak's gauge that follows the level as a ratio, from 0 at the low end of its range to 1 at the
/// high end.
class WinStreakRatioPresenter : public engine::Component {
 public:
  /// Clamped to 0..1.
  void ApplyRatio(float r);
  float Ratio() const { return ratio; }
  void SetRatio(float value) { ApplyRatio(value); }
  engine::Ref<engine::Image> Image() const { return image; }

 protected:
  WinStreakRatioPresenter(float low, float high) : low(low), high(high) {}

  /// The image, the two ends of the range under the names given, and the ratio.
  void BindRange(engine::Fields& fields, std::string_view lowName, std::string_view highName);

 private:
  void Awake() override { ApplyRatio(0); }
  /// Puts the image at `value`, which lies between the two ends of the range.
  virtual void Show(engine::Image& shown, float value) = 0;

  engine::Ref<engine::Image> image;
  float low;
  float high;
  float ratio = 0;
};

}  // namespace game
