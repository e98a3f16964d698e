/*
 * Lays out and draws a label in three cached stages: `Shaped` turns the text and style into a
 * layout, `Arranged` fits that into a box, and `Meshed` makes coloured quads of it. Each stage
 * calls the one before and redoes its work only if its mark in the cache no longer holds. Setters
 * clear the mark of the earliest stage they affect, and the measures ask for no later stage than
 * they need. The layout works in units of font size, and `UnitScale` converts its results to the
 * object's units.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/render/painter.h"
#include "engine/scene/fields.h"
#include "engine/text/text_drawing.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

constexpr float WorldUnitsPerSize = 0.1f;

Box Scaled(const Box& box, float scale) { return {box.min * scale, box.max * scale}; }

}  // namespace

ENGINE_COMPONENT(Label);

/// Each stage is worked out from the one before, when it is first needed.
struct Label::Cache {
  // Clearing this redoes the later stages too: `Shaped` resets `arrangedIn`, which makes
  // `Arranged` clear `meshed`.
  bool shaped = false;
  TextLayout layout;
  // The box that `arrangement` was made for; empty once the text has been shaped anew.
  std::optional<Box> arrangedIn;
  TextLayout::Arrangement arrangement;
  bool meshed = false;
  TextMesh mesh;
};

Label::Label() { raycastTarget = false; }

// Defined here because destroying the `unique_ptr` needs the complete `Cache`.
Label::~Label() = default;

void Label::Bind(Fields& fields) {
  // The named style comes first, so that the other fields override it.
  fields("style", style);
  style.BindSetting(fields);
  BindWithColor(fields, style.color);
  fields("raycastTarget", raycastTarget);
  fields("text", text);
  fields("richText", richText);
  fields("area", area);
}

void Label::SetText(std::string value) {
  if (text == value) return;
  text = std::move(value);
  Invalidate();
}

void Label::SetRichText(bool value) {
  if (std::exchange(richText, value) != value) Invalidate();
}

void Label::SetMaxVisibleCharacters(std::optional<int> count) {
  // The limit hides characters without moving any, so the layout stands and only the mesh is
  // remade. Without a cache there is nothing to mark.
  if (std::exchange(maxVisibleCharacters, count) != count && cache) cache->meshed = false;
}

void Label::SetColor(Color value) {
  if (std::exchange(style.color, value) != value && cache) cache->meshed = false;
}

void Label::SetStyle(const TextStyle& value) {
  if (std::exchange(style, value) != value) Invalidate();
}

void Label::SetFontSize(float value) {
  if (std::exchange(style.size, value) != value) Invalidate();
}

void Label::SetArea(Vec2 value) {
  if (std::exchange(area, value) != value) Invalidate();
}

void Label::SetAlign(TextAlign value) {
  if (std::exchange(style.align, value) != value) Invalidate();
}

// Compares the style with the copy that the layout was made from, to learn whether the text must
// be laid out again. Colour is evened out first, since a change of colour needs no more than a new
// mesh.
void Label::OnFieldsAnimated() {
  if (!cache) return;
  cache->meshed = false;
  TextStyle laidOut = cache->layout.Style();
  laidOut.color = style.color;
  if (laidOut != style) Invalidate();
}

void Label::Invalidate() {
  // The cache itself stays, since an effect may still hold its mesh.
  if (cache) cache->shaped = false;
  Host().MarkLayoutDirty();
}

float Label::UnitScale() const { return Host().TryRect() ? 1 : WorldUnitsPerSize; }

// World text is placed so that its anchor falls on the object's origin. An area of 4 by 2 becomes
// 40 by 20, and with an anchor of (0.5, 0.5) it runs from (-20, -10) to (20, 10).
Box Label::LayoutBox() const {
  if (const RectTransform* rect = Host().TryRect()) return rect->LocalBox();
  const Vec2 size = area / WorldUnitsPerSize;
  return {-size * AnchorOf(style.align), size * (1.f - AnchorOf(style.align))};
}

Label::Cache& Label::Shaped() const {
  if (!cache) cache = std::make_unique<Cache>();
  if (!cache->shaped) {
    cache->layout = TextLayout(richText ? RichText::Parse(text, style.size) : RichText::Plain(text), style);
    // Without this, an unchanged box would keep the arrangement of the old text.
    cache->arrangedIn.reset();
    cache->shaped = true;
  }
  return *cache;
}

Label::Cache& Label::Arranged() const {
  // The box is compared on every call, so a resized rectangle is noticed without any setter being
  // called. `Shaped` runs before the comparison, so the cache exists and `arrangedIn` is up to
  // date.
  if (const Box box = LayoutBox(); Shaped().arrangedIn != box) {
    // `minSize` is meant for canvas units; world text may shrink to half.
    const float minSize = Host().TryRect() ? style.minSize : std::min(style.minSize, style.size / 2);
    cache->arrangement = cache->layout.Arrange(box, minSize);
    cache->arrangedIn = box;
    cache->meshed = false;
  }
  return *cache;
}

Label::Cache& Label::Meshed() const {
  // `Arranged` runs first and may clear the mark. If the mark still stands, the mesh is returned
  // untouched, along with whatever was written into it through `Mesh`.
  if (std::exchange(Arranged().meshed, true)) return *cache;
  TextMesh& mesh = cache->mesh;
  // Emptied in place, so that references handed out by `Mesh` stay valid.
  mesh.characters.clear();
  mesh.positions.clear();
  mesh.colors.clear();
  for (int index = 0; const RichText::Character& character : cache->layout.Text().characters) {
    const Box& ink = cache->arrangement.places[index].ink;
    // The limit counts spaces and line ends too: a limit of 3 on "a bc" shows the a and the b.
    const bool visible = !ink.IsEmpty() && (!maxVisibleCharacters || index < *maxVisibleCharacters);
    ++index;
    // Taken before the corners are added, so the first visible character gets 0 and the second 4.
    mesh.characters.push_back({character.code, visible, visible ? static_cast<int>(mesh.positions.size()) : 0});
    if (!visible) continue;
    // A tag's colour replaces the label's, but its alpha is multiplied by the label's, so that
    // fading the label fades tagged characters as well: 0.5 and 0.5 give 0.25.
    const Color color = character.color ? character.color->WithAlpha(character.color->a * style.color.a) : style.color;
    for (const Vertex& corner : MakeQuad(Scaled(ink, UnitScale()), {})) {
      mesh.positions.push_back(corner.position);
      mesh.colors.push_back(Color32::From(color));
    }
  }
  return *cache;
}

float Label::PreferredWidth() const { return Shaped().layout.Measure(0).x * UnitScale(); }

// Depends on the present width of the box, so the width must be settled before this is asked.
float Label::PreferredHeight() const { return Shaped().layout.Measure(LayoutBox().Size().x).y * UnitScale(); }

Box Label::TextBounds() const { return Scaled(Arranged().arrangement.bounds, UnitScale()); }

// Reads the arrangement, not the mesh, so characters moved by an effect do not change it.
Box Label::InkBounds() const {
  const TextLayout::Arrangement& arrangement = Arranged().arrangement;
  std::optional<Box> ink;
  for (int index = 0; index < std::ssize(arrangement.places); ++index) {
    const Box& glyph = arrangement.places[index].ink;
    if (glyph.IsEmpty() || (maxVisibleCharacters && index >= *maxVisibleCharacters)) continue;
    ink = ink ? ink->Including(glyph.min).Including(glyph.max) : glyph;
  }
  return ink ? Scaled(*ink, UnitScale()) : Box{};
}

float Label::DrawnAlpha() const {
  const TextMesh& mesh = Meshed().mesh;
  std::uint8_t most = 0;
  for (const Color32& color : mesh.colors) most = std::max(most, color.a);
  return most / 255.f;
}

float Label::FittedSize() const { return Arranged().arrangement.size; }

int Label::LineCount() const { return Arranged().arrangement.lineCount; }

bool Label::Overflows() const { return Arranged().arrangement.overflows; }

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) const {
  // Brought into the layout's units, in which the cells are measured.
  const Vec2 point = Host().ToLocal(worldPoint) / UnitScale();
  const RichText& parsed = Arranged().layout.Text();
  for (std::size_t i = 0; i < parsed.characters.size(); ++i) {
    const std::optional<int> link = parsed.characters[i].link;
    // Tests the character's cell and not its ink, so that a space inside a link can be hit.
    if (link && cache->arrangement.places[i].cell.Contains(point)) return parsed.links[*link];
  }
  return std::nullopt;
}

TextMesh& Label::Mesh() { return Meshed().mesh; }

TextMesh& Label::RebuildMesh() {
  // Goes through `Shaped` because the cache may not exist yet.
  Shaped().meshed = false;
  return Mesh();
}

void Label::Draw(Painter& painter) const {
  if (text.empty()) return;
  const TextMesh& mesh = Meshed().mesh;
  std::vector<int> indices;
  std::vector<Quad> quads;
  std::optional<Box> extent;
  for (int index = 0; index < std::ssize(mesh.characters); ++index) {
    if (!mesh.characters[index].isVisible) continue;
    indices.push_back(index);
    // Copies the character's four corners from the mesh, with whatever an effect has written
    // there. `at` throws if the mesh has been left with too few.
    for (int vertex = mesh.characters[index].vertexIndex; Vertex & corner : quads.emplace_back()) {
      corner = {mesh.positions.at(vertex), {}, mesh.colors.at(vertex).ToColor()};
      extent = extent ? extent->Including(corner.position) : Box{corner.position, corner.position};
      ++vertex;
    }
  }
  if (!extent) return;
  // Measured from the mesh as it stands, so moved characters count, with room for what is drawn
  // beyond the quads.
  const Box reach = Box::Around(extent->Center(), extent->Size() + style.size * UnitScale());
  // Comes before the modifiers, so that a label out of sight costs no work on them.
  if (!painter.Sees(reach)) return;

  ApplyModifiers(quads);
  painter.SetColor(Color::White());
  painter.Wipe(reach);
  // `indices` tells which character each quad belongs to, since hidden ones have none.
  DrawText(painter, {cache->layout, cache->arrangement, style, UnitScale(), indices, quads});
}

}  // namespace engine
