#pragma once

#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

class Data;
class Fields;

/// Where text stands in its rectangle, or on which side of a label without one its origin is.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the spare room that lies to the left of the text and below it.
inline Vec2 AnchorOf(TextAlign align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

/// How text is set. Its measures, but for `size` and `minSize`, are shares of the size.
struct TextStyle {
  /// The style of that name in content/styles/text.yaml; throws `ContentError` when there is none.
  static TextStyle Named(std::string_view name);
  static TextStyle FromData(const Data& name);
  /// Names every member but `color`, which a label shares with other renderers.
  void BindSetting(Fields& fields);

  Color color;
  float size = 20;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  /// Whether text too large for its rectangle is made smaller, down to `minSize`.
  bool shrink = true;
  float minSize = 12;
  /// From one baseline to the next.
  float lineHeight = 1.15f;
  /// Added after each character.
  float spacing = 0;

  /// How far the outline reaches beyond the letters.
  float outline = 0.1f;
  /// How much lower the shadow lies.
  float shadow = 0.075f;
  /// Of the outline and the shadow.
  Color outlineColor = Color::Hex(0x22123c);
  /// Multiply the colour at the top and at the foot of a capital; characters in a colour tag are left as they are.
  Color topColor;
  Color bottomColor;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
