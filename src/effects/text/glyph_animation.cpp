/*
 * Gives the effects access to their label, which is looked up once and is itself the
 * `GlyphBuffers` that they write to.
 */
#include "effects/text/glyph_animation.h"

#include "effects/labels/floating_label.h"
#include "engine/core/strings.h"
#include "engine/text/label.h"

namespace game {

using namespace engine;

Ref<FloatingLabel> GlyphAnimation::FloatingLabel() {
  if (!floatingLabel) floatingLabel = Host().Get<game::FloatingLabel>();
  return floatingLabel;
}

GlyphBuffers& GlyphAnimation::Glyphs() { return *FloatingLabel(); }

// Counts characters, not bytes, so that a two-byte letter is one step of `charIndex`.
int GlyphAnimation::TextLength() { return static_cast<int>(Utf8Length(FloatingLabel()->text->Text())); }

void GlyphAnimation::Push(int vertexIndex, float distance) {
  Glyphs().ScaleChar(vertexIndex, Glyphs().GetCharCenter(vertexIndex), distance);
}

void GlyphAnimation::FinishIn(Color color) {
  FloatingLabel()->text->SetColor(color);
  // Replaces the corners and colours that the effect wrote into the mesh.
  FloatingLabel()->text->RebuildMesh();
}

}  // namespace game
