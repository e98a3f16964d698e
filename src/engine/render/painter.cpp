/*
 * Turns quads from object space into screen space and hands them to a draw list. Sprites and spans
 * of quads all end in the single `Quad` overload, which applies `toScreen`, `color` and the
 * texture repeat, while `style` carries clip, tint and blend. A change to these members affects
 * later draws only.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace engine {

// `style` reads `this->material`, so `material` must stay declared before it. The painter keeps a
// reference, so the material's values must outlive it.
Painter::Painter(DrawList& list, const Affine& worldToScreen, const Affine& localToWorld, const Box& clip,
                 float groupAlpha, const Material& material)
    : list(list),
      material(material.Read()),
      worldToScreen(worldToScreen),
      toScreen(worldToScreen * localToWorld),
      style{clip, Color().WithAlpha(groupAlpha) * this->material.tint, this->material.hsbc, this->material.blend} {}

void Painter::Draw(const Sprite& sprite, const Affine& placement, Color tint) {
  Quad quad = MakeQuad(sprite.Bounds(), sprite.Uv(), tint);
  for (Vertex& vertex : quad) vertex.position = placement.Point(vertex.position);
  Draw(sprite.GetTexture(), quad);
}

void Painter::Fill(const Sprite& sprite, const Box& box, Color tint) {
  Draw(sprite.GetTexture(), MakeQuad(box, sprite.Uv(), tint));
}

void Painter::Draw(const std::shared_ptr<Texture>& texture, Quad quad) {
  for (Vertex& vertex : quad) {
    vertex.position = toScreen.Point(vertex.position);
    vertex.color = vertex.color * color;
    if (texture->Repeats()) vertex.uv = vertex.uv * material.textureTiling + material.textureOffset;
  }
  list.Add(texture, quad, style);
}

void Painter::Draw(const std::shared_ptr<Texture>& texture, std::span<const Quad> quads) {
  for (const Quad& quad : quads) Draw(texture, quad);
}

void Painter::Wipe(const Box& bounds) {
  if (material.progress <= 0) return;
  const Box whole = toScreen.Bounds(bounds);
  // With `whole` from x 100 to 300 and a progress of 0.25, the clip ends at 250. The minimum lets
  // a wipe narrow the clip but never widen it.
  style.clip.max.x = std::min(style.clip.max.x, Lerp(whole.max.x, whole.min.x, material.progress));
}

// Tests the upright bounds on the screen, so a turned box can count as seen when only its bounds
// touch the clip.
bool Painter::Sees(const Box& box) const { return !toScreen.Bounds(box).Intersection(style.clip).IsEmpty(); }

float Painter::PixelsPerUnit() const { return std::max(Length(toScreen.x), Length(toScreen.y)); }

}  // namespace engine
