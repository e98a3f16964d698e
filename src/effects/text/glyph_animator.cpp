/*
 * Draws one step of an effect on a label: the mesh is rebuilt, the animation is asked for each
 * visible character, and the buffers are written back.
 */
#include "effects/text/glyph_animator.h"

#include "effects/text/glyph_animation.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(GlyphAnimator);

void GlyphAnimator::Bind(Fields& fields) { fields("reload", reload); }

Ref<Label> GlyphAnimator::Text() {
  // The first use finds the label and loads its rest pose. `Reload` does nothing before that.
  if (!text) {
    text = Host().Get<Label>();
    Reload();
  }
  return text;
}

void GlyphAnimator::Reload() {
  if (text) Load(*text);
}

void GlyphAnimator::UpdateText(GlyphAnimation& animation) {
  Text()->RebuildMesh();
  Rewrite(*Text(), [&](int charIndex, int vertexIndex) { animation.CharacterAnimation(charIndex, vertexIndex); });
}

}  // namespace game
