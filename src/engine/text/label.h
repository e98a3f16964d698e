#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A label's characters as quads in its object's space. What is written here is drawn, until the label's text, colour,
/// style or rectangle changes.
struct TextMesh {
  struct Character {
    char32_t code = 0;
    /// False for spaces, line ends and characters past the visible limit; only visible ones have vertices.
    bool isVisible = false;
    /// The first of its four: bottom left, top left, top right, bottom right.
    int vertexIndex = 0;
  };

  /// One for each code point outside the tags.
  std::vector<Character> characters;
  std::vector<Vec2> positions;
  std::vector<Color32> colors;
};

/// Rich text (see `RichText` for the tags). On an object with a rectangle it wraps and shrinks to fit. On one without,
/// it is world text around the object's position, where size 10 is one unit. It is laid out only when something asks.
class Label : public Graphic {
 public:
  Label();
  ~Label() override;
  void Bind(Fields& fields) override;
  void Draw(Painter& painter) const override;

  // Text
  const std::string& Text() const { return text; }
  void SetText(std::string value);
  /// Off for text that a player typed, so that tags in it are shown as they are.
  void SetRichText(bool value);
  /// Shows only the first characters; nothing shows them all.
  void SetMaxVisibleCharacters(std::optional<int> count);

  // Style
  Color GetColor() const override { return style.color; }
  void SetColor(Color value) override;
  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);
  float FontSize() const { return style.size; }
  void SetFontSize(float value);
  void SetAlign(TextAlign value);
  void SetOutlineColor(Color value) { style.outlineColor = value; }
  /// What world text wraps and shrinks to, in the object's units; zero is no limit. A rectangle takes its place.
  Vec2 Area() const { return area; }
  void SetArea(Vec2 value);

  // Measures, in the object's space
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  /// What the text covers as it is set.
  Box TextBounds() const;
  /// Where its shown characters put ink, inside `TextBounds()`; empty when none shows.
  Box InkBounds() const;
  /// How opaque its most opaque character is drawn, as its mesh colours it: an animation may write out characters of a
  /// label whose own colour is clear. Zero when no character shows.
  float DrawnAlpha() const;
  /// The font size after shrinking.
  float FittedSize() const;
  int LineCount() const;
  /// It does not fit even at its smallest, or only by cutting a word in two.
  bool Overflows() const;
  /// The id of the `<link>` at a point.
  std::optional<std::string> LinkAt(Vec2 worldPoint) const;

  // Characters
  TextMesh& Mesh();
  /// Puts every character back in its place and colour.
  TextMesh& RebuildMesh();

 private:
  struct Cache;

  void OnFieldsAnimated() override;
  void Invalidate();
  /// The object's units to a unit of font size.
  float UnitScale() const;
  /// In units of font size.
  Box LayoutBox() const;
  Cache& Shaped() const;
  Cache& Arranged() const;
  Cache& Meshed() const;

  std::string text;
  TextStyle style;
  bool richText = true;
  /// What world text wraps and shrinks to, in the object's units; zero is no limit.
  Vec2 area{0, 0};
  std::optional<int> maxVisibleCharacters;
  mutable std::unique_ptr<Cache> cache;
};

}  // namespace engine
