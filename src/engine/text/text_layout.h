#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace engine {

/// A shaped text that can be measured and set into boxes. A width or height of zero puts no limit on it.
class TextLayout {
 public:
  struct Place {
    /// The glyph's origin, on the baseline.
    Vec2 origin;
    float size = 0;
    /// The glyph's or the sprite's box; empty when the character shows nothing.
    Box ink;
    /// Its advance by its line's height.
    Box cell;
  };

  struct Arrangement {
    /// One for each character.
    std::vector<Place> places;
    /// The size after shrinking.
    float size = 0;
    int lineCount = 0;
    Box bounds;
    /// It does not fit even at the smallest size allowed, or only by cutting a word in two.
    bool overflows = false;
  };

  TextLayout() = default;
  TextLayout(RichText text, const TextStyle& style);

  const RichText& Text() const { return text; }
  const TextStyle& Style() const { return style; }
  unsigned GlyphId(std::size_t index) const { return glyphs[index].id; }

  /// The room that the text takes at its full size, when wrapped to `width`.
  Vec2 Measure(float width) const;
  Arrangement Arrange(const Box& box, float minSize) const;

 private:
  /// Its measures are in ems.
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float scale = 1;
    /// How far its middle lies below the top of the text.
    float middle = 0;
  };

  struct Lines {
    std::vector<Line> all;
    Vec2 extent;
    bool cutsWord = false;
  };

  float Advance(std::size_t index) const;
  Lines BreakLines(float size, float width) const;
  /// Where the line that starts at `begin` ends.
  std::size_t LineEnd(std::size_t begin, float limit, bool& cutsWord) const;
  /// Where each line ends, wrapped to `limit` ems (none for 0).
  std::vector<std::size_t> LineEnds(float limit, bool& cutsWord) const;
  bool Fits(float size, Vec2 room) const;
  float FittingSize(Vec2 room, float minSize) const;

  RichText text;
  TextStyle style;
  std::vector<Font::Glyph> glyphs;
};

}  // namespace engine
