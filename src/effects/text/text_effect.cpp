/*
 * When the key A is released, adds a lift to the corner heights of each visible character,
 * directly in the label's mesh, so repeated releases add up while that mesh is kept.
 */
#include "effects/text/text_effect.h"

#include "effects/text/glyph_buffers.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(TextEffect);

void TextEffect::Bind(Fields& fields) {
  fields("t", t);
  fields("magnitude", magnitude);
}

void TextEffect::Update() {
  if (Input::KeyUp(Key::A)) UpdateEffect();
}

void TextEffect::UpdateEffect() {
  TextMesh& mesh = Host().Get<Label>()->Mesh();
  for (int index = 0; index < std::ssize(mesh.characters); ++index) {
    if (!mesh.characters[index].isVisible) continue;
    const float lift = magnitude * Degrees(std::sin(Pi * static_cast<float>(index)));
    // All corners of a character get the same lift, which keeps its shape.
    for (Vec2& corner : std::span(mesh.positions).subspan(mesh.characters[index].vertexIndex, GlyphBuffers::Corners))
      corner.y += lift;
  }
}

}  // namespace game
