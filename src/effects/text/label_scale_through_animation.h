#pragma once

#include "effects/text/glyph_label_animation.h"
#include "effects/text/highlight_sweep.h"

namespace game {

/// Writes out a banner or a caption behind a running highlight. `magnitud` is in the label's own units.
class LabelScaleThroughAnimation : public GlyphLabelAnimation, public HighlightSweep {
 public:
  void Bind(engine::Fields& fields) override;
  void FinishAnimation();

 private:
  void Setup() override;
  void CharacterAnimation(int charIndex, int vertexIndex) override { Highlight(*this, t, charIndex, vertexIndex); }
};

}  // namespace game
