#pragma once

#include "engine/scene/component.h"
#include "foundation/text/local_text.h"

namespace game {

// SEAM
class WhiteBoxOverlay : public engine::Component {
 public:
  enum class Orientation { BottomLeft = 0, TopCenter = 11 };

  void SetPointerPosition(Orientation /*orientation*/) {}
  void AnimateIn() {}
  void Hide() {}

  engine::Ref<ILocalText> textLabel;
};

}  // namespace game
