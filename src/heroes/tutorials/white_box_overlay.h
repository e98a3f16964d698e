#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "foundation/text/local_text.h"

namespace game {

// SEAM
class WhiteBoxOverlay : public engine::Component {
 public:
  enum class Orientation { BottomLeft = 0, BottomCenter, BottomRight, TopLeft = 10, TopCenter, TopRight };

  void Bind(engine::Fields& fields) override { fields("textLabel", textLabel); }
  void SetPointerPosition(Orientation /*orientation*/) {}
  void AnimateIn() {}
  void AnimateOut() {}
  void SetPosition(Orientation, float /*x*/, float /*y*/) {}
  void Hide() {}

  engine::Ref<ILocalText> textLabel;
  bool DestroyObjectAfterAnimOut = false;
  bool pooled = true;
  bool canAnimateOut = true;
};
ENGINE_ENUM(WhiteBoxOverlay::Orientation, BottomLeft, BottomCenter, BottomRight, TopLeft, TopCenter, TopRight)

}  // namespace game
