/*
 * Draws a posed text as quads, one layer over another. `DrawText` makes a short-lived
 * `CharacterPainter` for each visible character in each pass, and that looks up the glyph or
 * sprite and hands its quad to the painter. Boxes are worked out in the arrangement's units and
 * then mapped onto the four posed corners, so a character that was moved, turned or stretched
 * takes its outline, shadow and strike along. `quads` and `indices` run in parallel and are read
 * with the same index.
 */
#include "engine/text/text_drawing.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

/// In ems.
constexpr float StrikeThickness = 0.09f;

enum class Pass { Shadow, Outline, Face };

/// One character in one pass.
class CharacterPainter {
 public:
  CharacterPainter(Painter& painter, const PosedText& text, std::size_t visibleIndex, Pass pass)
      : painter(painter),
        style(text.style),
        index(text.indices[visibleIndex]),
        character(text.layout.Text().characters[index]),
        place(text.arrangement.places[index]),
        pose(text.quads[visibleIndex]),
        text(text),
        pass(pass) {}

  void Draw() {
    if (character.sprite) return DrawSprite();
    // The raster follows the size on screen: a place of 20 at a `unitScale` of 0.5 and 4 pixels
    // per unit asks for 40 pixels.
    const int size = GlyphAtlas::RasterSize(place.size * text.unitScale * painter.PixelsPerUnit());
    // The shadow grows as the outline does, so it is cast by the outlined shape.
    const float growth = pass == Pass::Face ? 0 : style.outline;
    const GlyphAtlas::Entry& glyph = GlyphAtlas::Shared().Find(text.layout.GlyphId(index), size, growth);
    const Box box{place.origin + glyph.place.min * place.size, place.origin + glyph.place.max * place.size};
    painter.Draw(glyph.texture, Posed(box, glyph.uv));
  }

  /// The bar reaches over the spaces that follow, which have no quads of their own.
  void DrawStrike() {
    if (!character.struck) return;
    const auto& characters = text.layout.Text().characters;
    const auto& places = text.arrangement.places;
    // In a struck "a b" the bar of "a" covers the space too, and "b" draws its own.
    std::size_t last = index;
    while (last + 1 < characters.size() && characters[last + 1].struck && places[last + 1].ink.IsEmpty()) ++last;

    const float middle = place.origin.y + Font::Main().CapHeight() * place.size / 2;
    const float half = (StrikeThickness + (pass == Pass::Face ? 0 : style.outline)) * place.size / 2;
    // The last space may already stand on the next line, further left; taking the larger edge
    // keeps the bar at least as wide as its own cell.
    const float right = std::max(place.cell.max.x, places[last].cell.max.x);
    painter.Draw(Texture::White(), Posed({{place.cell.min.x, middle - half}, {right, middle + half}}, {}));
  }

 private:
  void DrawSprite() {
    if (pass != Pass::Face) return;
    Quad quad = MakeQuad({}, character.sprite.Uv());
    for (std::size_t i = 0; i < quad.size(); ++i) {
      // Corners and opacity come from the pose, but not its tint.
      quad[i].position = pose[i].position;
      quad[i].color.a = pose[i].color.a;
    }
    painter.Draw(character.sprite.GetTexture(), quad);
  }

  /// Carries a box of the arrangement along with the character's corners.
  Quad Posed(const Box& box, const Box& uv) const {
    Quad quad = MakeQuad(box, uv);
    for (std::size_t i = 0; i < quad.size(); ++i) {
      const Vec2 rest = quad[i].position;
      // A box larger than the ink gives shares outside 0 to 1, hence the unclamped mixing: with
      // ink from 10 to 20, a left edge at 9 gives -0.1 and lands a tenth of the width outside the
      // posed corner.
      const Vec2 share = (rest - place.ink.min) / place.ink.Size();
      quad[i].position = LerpUnclamped(LerpUnclamped(pose[0].position, pose[3].position, share.x),
                                       LerpUnclamped(pose[1].position, pose[2].position, share.x), share.y);
      // Lowered after the mapping, so the shadow falls straight down even from a turned letter.
      if (pass == Pass::Shadow) quad[i].position.y -= style.shadow * place.size * text.unitScale;
      quad[i].color = ColorAt(rest.y, pose[i].color);
    }
    return quad;
  }

  // `height` is taken before posing, so the gradient turns with the letter: 0 at the baseline, 1
  // at the height of a capital.
  Color ColorAt(float height, Color own) const {
    // The dark layers fade faster than the letter, through which they would otherwise show.
    if (pass != Pass::Face) return style.outlineColor.WithAlpha(style.outlineColor.a * own.a * own.a * own.a);
    if (character.color) return own;
    const float share = (height - place.origin.y) / (Font::Main().CapHeight() * place.size);
    return own * Lerp(style.bottomColor, style.topColor, share);
  }

  Painter& painter;
  const TextStyle& style;
  // Must stay above `character` and `place`, whose initialisers read it: members are initialised
  // in the order of their declaration.
  std::size_t index;
  const RichText::Character& character;
  const TextLayout::Place& place;
  const Quad& pose;
  const PosedText& text;
  Pass pass;
};

}  // namespace

void DrawText(Painter& painter, const PosedText& text) {
  const auto forEach = [&](Pass pass, auto&& draw) {
    for (std::size_t i = 0; i < text.quads.size(); ++i) draw(CharacterPainter(painter, text, i, pass));
  };
  const auto drawGlyph = [](CharacterPainter character) { character.Draw(); };
  const auto drawStrike = [](CharacterPainter character) { character.DrawStrike(); };
  const bool outlined = text.style.outline > 0;
  const bool struck = std::ranges::any_of(text.layout.Text().characters, &RichText::Character::struck);

  // Each bar follows the glyphs of its own layer, so the face's bar crosses the letters while the
  // outline's bar stays beneath them.
  if (text.style.shadow > 0) forEach(Pass::Shadow, drawGlyph);
  if (outlined) forEach(Pass::Outline, drawGlyph);
  if (outlined && struck) forEach(Pass::Outline, drawStrike);
  forEach(Pass::Face, drawGlyph);
  if (struck) forEach(Pass::Face, drawStrike);
}

}  // namespace engine
