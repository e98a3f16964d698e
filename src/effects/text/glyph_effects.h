#pragma once

#include <vector>

#include "effects/text/glyph_animation.h"
#include "effects/text/highlight_sweep.h"
#include "engine/tween/curve.h"

namespace game {

/// Characters slide into place from opposite sides by turns.
class AlternateOffsetAnimation : public GlyphAnimation {
 public:
  void Bind(engine::Fields& fields) override;
  void CharacterAnimation(int charIndex, int vertexIndex) override;

  float offset = 0;
  engine::Color startColor = engine::Color::Clear();
  engine::Color endColor = engine::Color::Clear();
  engine::Vec2 offsetDirection;
};

/// Characters fall into place, each from the height that the curve gives its place in the text.
class BarrageLabelAnimation : public GlyphAnimation {
 public:
  void Bind(engine::Fields& fields) override;
  void CharacterAnimation(int charIndex, int vertexIndex) override;
  void FinishAnimation() override { FinishIn(endColor); }

  float baseHeight = 0;
  /// The height from which a fall takes the whole animation.
  float magnitud = 1;
  /// With `colorLerp`, the height at which a character has `startColor`.
  float colorMagnitud = 0.5f;
  engine::Color startColor = engine::Color::Clear();
  engine::Color endColor = engine::Color::Clear();
  engine::Curve fallingCurve;
  bool colorLerp = false;
  engine::Ease ease = engine::Ease::Linear;
};

/// A colour runs through the text.
class ColorThroughAnimation : public GlyphAnimation {
 public:
  void Bind(engine::Fields& fields) override;
  void Setup() override { length = 2 * range + static_cast<float>(TextLength()); }
  void CharacterAnimation(int charIndex, int vertexIndex) override;
  void FinishAnimation() override { FinishIn(baseColor); }

  engine::Color baseColor = engine::Color::Clear();
  engine::Color color = engine::Color::Clear();
  float range = 2;

 private:
  float length = 0;
};

/// All characters swell together.
class ScaleOutLabelAnimation : public GlyphAnimation {
 public:
  void Bind(engine::Fields& fields) override;
  void CharacterAnimation(int charIndex, int vertexIndex) override;
  void FinishAnimation() override { FinishIn(endColor); }

  float scale = 1;
  engine::Color startColor = engine::Color::Clear();
  engine::Color endColor = engine::Color::Clear();
};

/// Each character swells at a moment of its own before `colorStart`, taking `colorLength`.
class ScaleOutRandomAnimation : public GlyphAnimation {
 public:
  void Bind(engine::Fields& fields) override;
  void Setup() override;
  void CharacterAnimation(int charIndex, int vertexIndex) override;
  void FinishAnimation() override { FinishIn(endColor); }

  float scale = 1;
  engine::Color startColor = engine::Color::Clear();
  engine::Color endColor = engine::Color::Clear();
  float colorStart = 0;
  float colorLength = 0.1f;
  /// Otherwise a text of the same length as the last keeps its moments.
  bool resetRandom = false;

 private:
  std::vector<float> random;
};

class ScaleThroughAnimation : public GlyphAnimation, public HighlightSweep {
 public:
  void Bind(engine::Fields& fields) override { BindSweep(fields); }
  void Setup() override { length = 2 * range + static_cast<float>(TextLength()); }
  void CharacterAnimation(int charIndex, int vertexIndex) override { Highlight(Glyphs(), t, charIndex, vertexIndex); }
  void FinishAnimation() override { FinishIn(afterColor); }
};

/// Characters stand up from their baseline as a wave passes, and lie down again.
class ScaleThroughAnimation2 : public GlyphAnimation {
 public:
  void Bind(engine::Fields& fields) override;
  void Setup() override { length = 2 * range + static_cast<float>(TextLength()); }
  void CharacterAnimation(int charIndex, int vertexIndex) override;

  float range = 2;

 private:
  float length = 0;
};

/// Characters jitter.
class ShakingAnimation : public GlyphAnimation {
 public:
  void Bind(engine::Fields& fields) override;
  void CharacterAnimation(int charIndex, int vertexIndex) override;
  void FinishAnimation() override { FinishIn(endColor); }

  float startOffset = 0;
  float endOffset = 0;
  engine::Color startColor = engine::Color::Clear();
  engine::Color endColor = engine::Color::Clear();
};

/// Characters follow authored curves: together, or with `transitionThrough` one after another.
class TextLabelAnimation : public GlyphAnimation {
 public:
  void Bind(engine::Fields& fields) override;
  void Setup() override { textLength = TextLength() + static_cast<int>(2 * range); }
  void CharacterAnimation(int charIndex, int vertexIndex) override;
  void FinishAnimation() override { FinishIn(color.ColorAt(1)); }

  engine::Curve scale;
  engine::Curve xCurve;
  engine::Curve yCurve;
  engine::Curve color;
  bool transitionThrough = false;
  float range = 2;

 private:
  int textLength = 0;
};

}  // namespace game
