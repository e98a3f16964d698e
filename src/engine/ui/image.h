#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// `Sliced` stretches a sprite that has no border; `Simple` stretches any.
enum class ImageMode { Sliced, Simple, Tiled };
ENGINE_ENUM(ImageMode, Sliced, Simple, Tiled)

/// Where an image's fill starts. The radial ones start at the top.
enum class ImageFill { Left, Right, Bottom, Top, Clockwise, CounterClockwise };
ENGINE_ENUM(ImageFill, Left, Right, Bottom, Top, Clockwise, CounterClockwise)

/// A sprite in a UI rectangle. Without a sprite it is a plain quad of its colour; a clear one draws nothing and still
/// takes touches.
class Image : public Graphic {
 public:
  void Bind(Fields& fields) override;
  void Draw(Painter& painter) const override;

  // The sprite
  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value);
  /// Shown in place of the sprite while it is not null; for a button's states.
  void SetOverrideSprite(Sprite value) { overrideSprite = std::move(value); }
  const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
  /// Multiplies the colour; for a button's states.
  void SetStateTint(Color value) { stateTint = value; }

  // How it covers the rectangle
  ImageMode Mode() const { return mode; }
  void SetMode(ImageMode value) { mode = value; }
  void SetPreserveAspect(bool value) { preserveAspect = value; }
  /// The part of its rectangle that it draws on, in local units: less than the whole when it keeps the sprite's shape.
  Box DrawnBox() const;
  /// The share that is shown, from 0 to 1.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = value > 0 ? Clamp01(value) : 0; }
  void SetFill(ImageFill value) { fill = value; }

  // Size
  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();
  float PreferredWidth() const override { return NaturalSize().x; }
  float PreferredHeight() const override { return NaturalSize().y; }

 private:
  void Awake() override;

  /// For a sliced sprite, the least that shows its border whole.
  Vec2 NaturalSize() const;
  void AppendQuads(std::vector<Quad>& quads, const Box& box) const;
  Box FilledPart(Box box) const;

  Sprite sprite;
  Sprite overrideSprite;
  Color stateTint;
  ImageMode mode = ImageMode::Sliced;
  bool preserveAspect = false;
  bool fillCenter = true;
  /// Scales a sliced sprite's border and a tiled one's tiles.
  float spriteScale = 1;
  ImageFill fill = ImageFill::Left;
  float fillAmount = 1;
};

}  // namespace engine
