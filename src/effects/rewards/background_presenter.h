#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

/// Gives an image one of several sprites, of which there must be at least one.
class BackgroundPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// The index wraps around.
  void PresentIndex(int index) const;
  void PresentAlternating() { PresentIndex(current++); }

 private:
  std::vector<engine::Sprite> sprites;
  engine::Ref<engine::Image> image;
  int current = 0;
};

}  // namespace game
