#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// Shows the frame time and rate in the top left corner while it is enabled.
class FPSDisplay : public engine::Component {
 public:
  std::string Text() const;

 private:
  void Update() override;
  void OnGui() override;

  engine::Color textColor{1, 0.95f, 0, 1};
  /// A moving average, in seconds.
  float deltaTime = 0;
};

}  // namespace game
