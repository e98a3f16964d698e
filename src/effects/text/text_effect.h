#pragma once

#include "engine/scene/component.h"

namespace game {

/// For developers: the key A displaces the characters of the label on its object.
class TextEffect : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void UpdateEffect();

 private:
  void Update() override;

  /// Kept for the scenes that set it.
  float t = 0;
  float magnitude = 10;
};

}  // namespace game
