/*
 * Runs a per-character effect on a label from a tween: each tick stores its progress in t, and
 * Rewrite then calls the subclass's CharacterAnimation.
 */
#include "effects/text/glyph_label_animation.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

void GlyphLabelAnimation::Bind(Fields& fields) { fields("text", text); }

Tween GlyphLabelAnimation::Animate(float time) {
  // Setup comes before Reload so that its changes to the label are there when the glyphs are
  // loaded.
  Setup();
  Reload();
  return tween::Value(this, 0.f, 1.f, time, [this](float progress) {
    t = progress;
    UpdateText();
  });
}

void GlyphLabelAnimation::Reload() {
  if (text) Load(*text);
}

void GlyphLabelAnimation::UpdateText() {
  if (!HasVertices()) LogInfo("Couldn't find any vertices");
  Rewrite(*text, [this](int charIndex, int vertexIndex) { CharacterAnimation(charIndex, vertexIndex); });
}

}  // namespace game
