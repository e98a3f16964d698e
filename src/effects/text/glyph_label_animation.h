#pragma once

#include "effects/text/glyph_buffers.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

/// An effect on the single characters of any label, with a tween of its own.
class GlyphLabelAnimation : public engine::Component, public GlyphBuffers {
 public:
  void Bind(engine::Fields& fields) override;

  /// Set the text first.
  engine::Tween Animate(float time);
  void Reload();
  void UpdateText();

  float t = 0;
  engine::Ref<engine::Label> text;

 private:
  virtual void Setup() = 0;
  virtual void CharacterAnimation(int charIndex, int vertexIndex) = 0;
};

}  // namespace game
