#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

/// A frame's own shade, shown when it opens over another popup.
class PopupNestedBackground : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Clear it before the first frame to keep the shade off.
  engine::Ref<engine::Image> background;

 private:
  void Start() override;
};

}  // namespace game
