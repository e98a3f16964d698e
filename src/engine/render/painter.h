#pragma once

#include <memory>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/quad.h"
#include "engine/render/sprite.h"

namespace engine {

/// What a renderer draws with. Positions are in its object's space; its colour, material, group alpha and masks are
/// already applied.
class Painter {
 public:
  Painter(DrawList& list, const Affine& worldToScreen, const Affine& localToWorld, const Box& clip, float groupAlpha,
          const Material& material);

  // Drawing, back to front
  /// The sprite at its size in world units, with its pivot at the origin of `placement`.
  void Draw(const Sprite& sprite, const Affine& placement = {}, Color color = {});
  /// The sprite stretched over `box`.
  void Fill(const Sprite& sprite, const Box& box, Color color = {});
  void Draw(const std::shared_ptr<Texture>& texture, Quad quad);
  void Draw(const std::shared_ptr<Texture>& texture, std::span<const Quad> quads);

  // Settings for what follows
  /// Positions are in the world rather than in the object's space.
  void UseWorldSpace() { toScreen = worldToScreen; }
  /// Positions pass through `inner` first.
  void Transform(const Affine& inner) { toScreen = toScreen * inner; }
  void SetBlend(Blend blend) { style.blend = blend; }
  /// Replaces the renderer's colour; group alpha and the material's tint remain.
  void SetColor(Color value) { color = value; }
  /// Shows only the left part of `bounds`, as far as the material's "_Progress" leaves it.
  void Wipe(const Box& bounds);

  // Questions
  /// Whether any of `box` can be seen; ask before working out many quads.
  bool Sees(const Box& box) const;
  /// Screen pixels to a unit, along the longer axis.
  float PixelsPerUnit() const;

 private:
  DrawList& list;
  const Material::Values& material;
  Affine worldToScreen;
  Affine toScreen;
  Color color;
  DrawList::Style style;
};

}  // namespace engine
