#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace game {

/// A flip-book for the sprite renderer on its object, whose page a clip turns by writing `Frame`.
class AnimateSprite : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  float Frame = 0;
  std::vector<engine::Sprite> Frames;

 private:
  void LateUpdate() override;
};

}  // namespace game
