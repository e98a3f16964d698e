#pragma once

#include "effects/text/glyph_buffers.h"
#include "engine/scene/component.h"

namespace game {

class GlyphAnimation;

/// Character buffers for the world label on its object.
class GlyphAnimator : public engine::Component, public GlyphBuffers {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Label> Text();
  void Reload();
  void UpdateText(GlyphAnimation& animation);

 private:
  /// Kept for the scenes that set it.
  bool reload = false;
  engine::Ref<engine::Label> text;
};

}  // namespace game
