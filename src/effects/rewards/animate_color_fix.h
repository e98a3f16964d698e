#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// Holds the colour of its object's label, or with `doImage` of its image, whoever else writes it.
class AnimateColorFix : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Color color;
  bool doImage = false;
  engine::Color imageColor;

 private:
  void LateUpdate() override;
};

}  // namespace game
