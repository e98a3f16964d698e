#pragma once

#include "engine/scene/component.h"

namespace game {

/// For developers: plays the ring's motion on the sprite of its object.
class AnimationTest : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void RunAnimation() const;
};

}  // namespace game
