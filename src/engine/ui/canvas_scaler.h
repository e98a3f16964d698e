#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Chooses the size of a root canvas's units. A canvas without one is 960 units high.
class CanvasScaler : public Component {
 public:
  static constexpr Vec2 DesignSize{540, 960};

  void Bind(Fields& fields) override;

  Vec2 ReferenceResolution() const { return referenceResolution; }
  /// 0 keeps the reference width, 1 the reference height.
  float Match() const { return match; }
  void SetMatch(float value);
  /// Screen pixels to a canvas unit.
  float ScaleFactor() const;

 private:
  void OnEnable() override { FitCanvas(); }
  void FitCanvas();

  Vec2 referenceResolution = DesignSize;
  float match = 1;
};

}  // namespace engine
