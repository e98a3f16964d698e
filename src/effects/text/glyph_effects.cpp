/*
 * The effects turn `t` and a character's place into a position and a colour, one character per
 * call. They work from the rest pose, so a frame doesn't build on the one before it. Those that
 * sweep through the text or keep random moments depend on `Setup` for the text's length, and it
 * has to run again when the text changes.
 */
#include "effects/text/glyph_effects.h"

#include "effects/text/glyph_buffers.h"
#include "effects/text/sweep.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(AlternateOffsetAnimation);

void AlternateOffsetAnimation::Bind(Fields& fields) {
  fields("offset", offset);
  fields("startColor", startColor);
  fields("endColor", endColor);
  fields("offsetDirection", offsetDirection);
}

// Even places start at `offset`, odd ones at its opposite, and both shrink to nothing at `t` = 1.
// With an `offset` of 10 and `t` at 0.25 they stand at 7.5 and -7.5.
void AlternateOffsetAnimation::CharacterAnimation(int charIndex, int vertexIndex) {
  Glyphs().SetCharPosition(vertexIndex, offsetDirection * (charIndex % 2 == 0 ? offset : -offset) * (1 - t));
  Glyphs().SetCharColor(vertexIndex, Lerp(startColor, endColor, t));
}

ENGINE_COMPONENT(BarrageLabelAnimation);

void BarrageLabelAnimation::Bind(Fields& fields) {
  fields("baseHeight", baseHeight);
  fields("magnitud", magnitud);
  fields("colorMagnitud", colorMagnitud);
  fields("startColor", startColor);
  fields("endColor", endColor);
  fields("fallingCurve", fallingCurve);
  fields("colorLerp", colorLerp);
  fields("ease", ease);
}

// A higher start means a later landing. With a drop of 0.5 and a `magnitud` of 2 the character
// lands at `t` = 0.25; halfway there, at 0.125, a linear ease has it at 0.25.
void BarrageLabelAnimation::CharacterAnimation(int charIndex, int vertexIndex) {
  const auto last = static_cast<float>(TextLength() - 1);
  // A single character has no place along the curve, and dividing by `last` would be dividing by
  // 0, so it doesn't fall.
  const float drop = last > 0 ? baseHeight * fallingCurve.Evaluate(static_cast<float>(charIndex) / last) : 0;
  const float landing = drop / magnitud;
  // Once landed, or with no drop at all, the character rests at 0; the first test also guards the
  // division.
  const float height = landing > 0 && t < landing ? drop * Eased(ease, (landing - t) / landing) : 0;
  Glyphs().SetCharPosition(vertexIndex, {0, height});

  // Without `colorLerp` the colour doesn't blend: it is `startColor` in the air and `endColor`
  // from the landing on.
  const float falling = NearlyEqual({0, height}, {}) ? 0 : 1;
  Glyphs().SetCharColor(vertexIndex, Lerp(endColor, startColor, colorLerp ? height / colorMagnitud : falling));
}

ENGINE_COMPONENT(ColorThroughAnimation);

void ColorThroughAnimation::Bind(Fields& fields) {
  fields("baseColor", baseColor);
  fields("color", color);
  fields("range", range);
}

void ColorThroughAnimation::CharacterAnimation(int charIndex, int vertexIndex) {
  // Writes the rest pose, which clears whatever was last written for this character.
  Glyphs().SetCharPosition(vertexIndex, {});
  // A distance of 0 gives the full `color`, 1 gives `baseColor`. `length` has a `range` of room at
  // either end of the text: 5 characters and a `range` of 2 make 9.
  Glyphs().SetCharColor(vertexIndex, Lerp(color, baseColor, Sweep(t, length, range, charIndex).Distance()));
}

ENGINE_COMPONENT(ScaleOutLabelAnimation);

void ScaleOutLabelAnimation::Bind(Fields& fields) {
  fields("scale", scale);
  fields("startColor", startColor);
  fields("endColor", endColor);
}

void ScaleOutLabelAnimation::CharacterAnimation(int, int vertexIndex) {
  // The corners move out by a distance, not a factor, so small and large characters grow by the
  // same amount.
  Push(vertexIndex, scale * t);
  Glyphs().SetCharColor(vertexIndex, Lerp(startColor, endColor, t));
}

ENGINE_COMPONENT(ScaleOutRandomAnimation);

void ScaleOutRandomAnimation::Bind(Fields& fields) {
  fields("scale", scale);
  fields("startColor", startColor);
  fields("endColor", endColor);
  fields("colorStart", colorStart);
  fields("colorLength", colorLength);
  fields("resetRandom", resetRandom);
}

void ScaleOutRandomAnimation::Setup() {
  // The exchange comes first, so that a request for new moments is used up by this call whatever
  // the length is.
  if (!std::exchange(resetRandom, false) && std::ssize(random) == TextLength()) return;
  random.resize(TextLength());
  for (float& moment : random) moment = Random().Range(0.f, colorStart);
}

// Needs a moment for this character, so `Setup` must have seen a text at least this long. With a
// moment of 0.3 and a `colorLength` of 0.1, `t` at 0.35 is half of the swell.
void ScaleOutRandomAnimation::CharacterAnimation(int charIndex, int vertexIndex) {
  const float moment = random.at(charIndex);
  const float swell = InverseLerp(moment, moment + colorLength, t);
  Push(vertexIndex, swell * scale);
  Glyphs().SetCharColor(vertexIndex, Lerp(startColor, endColor, swell));
}

ENGINE_COMPONENT(ScaleThroughAnimation);
ENGINE_COMPONENT(ScaleThroughAnimation2);

void ScaleThroughAnimation2::Bind(Fields& fields) { fields("range", range); }

void ScaleThroughAnimation2::CharacterAnimation(int charIndex, int vertexIndex) {
  // The distance is the share by which the character is flattened: 0 stands at full height, 1 lies
  // on the baseline.
  Glyphs().FlattenChar(vertexIndex, Sweep(t, length, range, charIndex).Distance());
}

ENGINE_COMPONENT(ShakingAnimation);

void ShakingAnimation::Bind(Fields& fields) {
  fields("startOffset", startOffset);
  fields("endOffset", endOffset);
  fields("startColor", startColor);
  fields("endColor", endColor);
}

void ShakingAnimation::CharacterAnimation(int, int vertexIndex) {
  // Drawn afresh on each call, so the same `t` doesn't give the same picture twice. The offsets
  // set the reach on each axis: from 4 to 0, it is 1 at `t` = 0.75.
  const Vec2 jitter{Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f)};
  Glyphs().SetCharPosition(vertexIndex, jitter * Lerp(startOffset, endOffset, t));
  Glyphs().SetCharColor(vertexIndex, Lerp(startColor, endColor, t));
}

ENGINE_COMPONENT(TextLabelAnimation);

void TextLabelAnimation::Bind(Fields& fields) {
  fields("scale", scale);
  fields("xCurve", xCurve);
  fields("yCurve", yCurve);
  fields("color", color);
  fields("transitionThrough", transitionThrough);
  fields("range", range);
}

void TextLabelAnimation::CharacterAnimation(int charIndex, int vertexIndex) {
  // `textLength` already includes the room for `range` at both ends. Without `transitionThrough`
  // the characters all share `t`.
  const float localT = transitionThrough ? Sweep(t, static_cast<float>(textLength), range, charIndex).Progress() : t;
  Push(vertexIndex, scale.Evaluate(localT));
  // Stacked on the push above. Starting from the rest pose instead would throw the push away, so
  // the order of the two matters.
  Glyphs().SetCharPosition(vertexIndex, {xCurve.Evaluate(localT), yCurve.Evaluate(localT)}, true);
  Glyphs().SetCharColor(vertexIndex, color.ColorAt(localT));
}

}  // namespace game
