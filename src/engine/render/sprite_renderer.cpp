/*
 * Draws a sprite as one fill at its natural size, or as tiled or sliced quads once a size is set.
 * Geometry is built unflipped, and the flip is applied as a transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/fields.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields("sprite", sprite);
  fields("size", size);
  fields("mode", mode);
  fields("flipX", flipX);
  fields("flipY", flipY);
}

// With pivot x 0.25 and width 4 the box runs from -1 to 3; flipX mirrors it to -3 to 1.
Box SpriteRenderer::LocalBox() const { return Flip().Bounds(UnflippedBox()); }

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  painter.Wipe(LocalBox());
  painter.Transform(Flip());
  if (!size) return painter.Fill(sprite, UnflippedBox());

  std::vector<Quad> quads;
  if (mode == SpriteMode::Tiled) {
    AppendTiled(quads, sprite, UnflippedBox(), 1 / sprite.Unit());
  } else {
    AppendSliced(quads, sprite, UnflippedBox(), 1 / sprite.Unit());
  }
  painter.Draw(sprite.GetTexture(), quads);
}

}  // namespace engine
