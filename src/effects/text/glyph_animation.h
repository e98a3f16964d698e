#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class FloatingLabel;
class GlyphBuffers;

/// An effect on the single characters of a floating label, which sets `t` and then asks for each visible one.
class GlyphAnimation : public engine::Component {
 public:
  /// The label that it was given, or else the one on its own object.
  engine::Ref<game::FloatingLabel> FloatingLabel();
  void SetFloatingLabel(engine::Ref<game::FloatingLabel> label) { floatingLabel = std::move(label); }

  /// To be called once the text and the settings are in place.
  virtual void Setup() {}
  virtual void CharacterAnimation(int charIndex, int vertexIndex) = 0;
  virtual void FinishAnimation() {}

  /// From 0 to 1, though an ease may carry it beyond.
  float t = 0;

 protected:
  GlyphBuffers& Glyphs();
  int TextLength();
  /// Moves the character's corners away from its centre.
  void Push(int vertexIndex, float distance);
  /// Leaves the text at rest, in one colour.
  void FinishIn(engine::Color color);

 private:
  engine::Ref<game::FloatingLabel> floatingLabel;
};

}  // namespace game
