/*
 * Draws a sprite, or a plain quad, over the box that DrawnBox gives, cut down to the filled share.
 * Draw leaves early when nothing would show; otherwise AppendQuads builds the shape, the modifiers
 * change it, and the painter gets it with the colour times the state tint. An override sprite
 * changes what is drawn but not the preferred size, which follows the sprite itself.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float Up = 90;
constexpr float FullTurn = 360;

}  // namespace

ENGINE_COMPONENT(Image);

void Image::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields("sprite", sprite);
  fields("mode", mode);
  fields("preserveAspect", preserveAspect);
  fields("fillCenter", fillCenter);
  fields("spriteScale", spriteScale);
  fields("fill", fill);
  fields("fillAmount", fillAmount);
}

void Image::Awake() {
  if (Host().TryRect()) return;
  const Vec2 position = Host().LocalPosition();
  Host().EnsureRect();
  SetNativeSize();
  // Puts the object back where it was before it gained a rectangle.
  Host().SetLocalPosition(position);
}

void Image::SetSprite(Sprite value) {
  const Vec2 before = NaturalSize();
  sprite = std::move(value);
  if (NaturalSize() != before) Host().MarkLayoutDirty();
}

void Image::SetNativeSize() {
  if (sprite) Rect().SetSize(sprite.Size());
}

Vec2 Image::NaturalSize() const {
  if (!sprite) return {0, 0};
  if (mode != ImageMode::Sliced || !sprite.HasBorder()) return sprite.Size();
  const Sprite::Rim& border = sprite.Border();
  return Vec2(border.left + border.right, border.top + border.bottom) * spriteScale;
}

Box Image::DrawnBox() const {
  const Box box = Rect().LocalBox();
  if (!preserveAspect || !ShownSprite()) return box;
  const Vec2 ratio = box.Size() / ShownSprite().Size();
  // The smaller ratio fits both sides: a 50 by 50 sprite in a 200 by 100 box has ratios 4 and 2,
  // so it is drawn 100 by 100.
  const Vec2 size = ShownSprite().Size() * std::min(ratio.x, ratio.y);
  return {-size * Rect().Pivot(), size * (1.f - Rect().Pivot())};
}

Box Image::FilledPart(Box box) const {
  // At fillAmount 0.25 a box 200 wide hides 150, taken from the side opposite the start.
  const Vec2 hidden = box.Size() * (1 - fillAmount);
  if (fill == ImageFill::Left) box.max.x -= hidden.x;
  if (fill == ImageFill::Right) box.min.x += hidden.x;
  if (fill == ImageFill::Bottom) box.max.y -= hidden.y;
  if (fill == ImageFill::Top) box.min.y += hidden.y;
  return box;
}

void Image::AppendQuads(std::vector<Quad>& quads, const Box& box) const {
  const Sprite& shown = ShownSprite();
  const bool partial = fillAmount < 1;
  if (partial && (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise)) {
    // A radial fill returns before the switch, so the mode has no say in it.
    return AppendSector(quads, shown, box, Up, fillAmount * (fill == ImageFill::Clockwise ? -FullTurn : FullTurn));
  }
  switch (mode) {
    case ImageMode::Sliced: AppendSliced(quads, shown, box, spriteScale, fillCenter); break;
    case ImageMode::Simple: quads.push_back(MakeQuad(box, shown.Uv())); break;
    case ImageMode::Tiled: AppendTiled(quads, shown, box, spriteScale); break;
  }
  // The mode's quads are built for the whole box first, so a partial fill does not rearrange
  // borders or tiles.
  if (partial) Crop(quads, FilledPart(box));
}

void Image::Draw(Painter& painter) const {
  const Box box = DrawnBox();
  if (Alpha() <= 0 || fillAmount <= 0 || box.IsEmpty() || !painter.Sees(box)) return;
  std::vector<Quad> quads;
  AppendQuads(quads, box);
  ApplyModifiers(quads);
  painter.SetColor(GetColor() * stateTint);
  painter.Wipe(box);
  painter.Draw(ShownSprite().GetTexture(), quads);
}

}  // namespace engine
