#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// How a sprite covers a size other than its own. `Sliced` stretches a sprite that has no border.
enum class SpriteMode { Sliced, Tiled };
ENGINE_ENUM(SpriteMode, Sliced, Tiled)

/// Draws a sprite in world units, with its pivot at the object's position. A null sprite draws nothing.
class SpriteRenderer : public Renderer {
 public:
  void Bind(Fields& fields) override;
  void Draw(Painter& painter) const override;

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { sprite = std::move(value); }

  bool FlipX() const { return flipX; }
  void SetFlipX(bool value) { flipX = value; }
  bool FlipY() const { return flipY; }
  void SetFlipY(bool value) { flipY = value; }

  /// The sprite's own size, unless another was set.
  Vec2 Size() const { return size.value_or(sprite ? sprite.WorldSize() : Vec2(0)); }
  void SetSize(std::optional<Vec2> value) { size = value; }
  void SetMode(SpriteMode value) { mode = value; }
  Box LocalBox() const;
  Box WorldBox() const { return Host().WorldMatrix().Bounds(LocalBox()); }

 private:
  Box UnflippedBox() const { return {-sprite.Pivot() * Size(), (1.f - sprite.Pivot()) * Size()}; }
  Affine Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }

  Sprite sprite;
  std::optional<Vec2> size;
  SpriteMode mode = SpriteMode::Sliced;
  bool flipX = false;
  bool flipY = false;
};

}  // namespace engine
