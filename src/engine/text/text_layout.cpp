/*
 * Shapes a text once, then breaks and places it for whatever box is asked for. The constructor
 * gives each character one glyph at the same index, and the later steps rely on that match.
 * `LineEnds` picks the breaks, `BreakLines` adds widths and heights, and measuring, fitting and
 * arranging all build on its result. Line measures stay in ems until they are multiplied by a
 * size, so a smaller size means a wider limit and perhaps other breaks.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <string>
#include <utility>

namespace engine {
namespace {

/// In ems.
constexpr float SpriteHeight = 1.2f;
constexpr float SpriteGap = 0.04f;
/// Forgives rounding, so that a text fits the box that it asked for.
constexpr float Slack = 1.001f;
constexpr int ShrinkSteps = 7;

// Control codes, newline and tab among them, count as spaces, and so does the zero-width space.
// The no-break space does not, so no line breaks there.
bool IsSpace(char32_t code) { return code <= U' ' || code == U'\u200B'; }
bool IsHyphen(char32_t code) { return code == U'-' || code == U'\u2013' || code == U'\u2014'; }

// The sprite's height is fixed and its width follows from its proportions: 64 by 32 pixels become
// 2.4 by 1.2 ems, with an advance of 2.48. It is centred on half the height of a capital, to sit
// level with the letters.
Font::Glyph GlyphFor(const Sprite& sprite) {
  const Vec2 size(SpriteHeight * sprite.Size().x / sprite.Size().y, SpriteHeight);
  const float advance = size.x + 2 * SpriteGap;
  return {.advance = advance, .ink = Box::Around({advance / 2, Font::Main().CapHeight() / 2}, size)};
}

}  // namespace

TextLayout::TextLayout(RichText richText, const TextStyle& style) : text(std::move(richText)), style(style) {
  if (text.characters.empty()) return;
  std::u32string codes;
  for (const RichText::Character& character : text.characters) {
    codes += character.code == U'\t' ? U' ' : character.code;
  }
  glyphs = Font::Main().Shape(codes);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    // Sprites are handled first, so that neither of the other cases can replace their box.
    if (text.characters[i].sprite) {
      glyphs[i] = GlyphFor(text.characters[i].sprite);
    } else if (codes[i] < U' ') {
      glyphs[i] = {};
    } else if (glyphs[i].IsMissing()) {
      glyphs[i] = Font::Main().Shape(U"?").front();
    }
  }
}

// In ems of the label. The spacing grows with the character: an advance of 0.5 with a spacing of
// 0.1 at scale 2 gives 1.2.
float TextLayout::Advance(std::size_t index) const {
  return (glyphs[index].advance + style.spacing) * text.characters[index].scale;
}

// Takes characters until one crosses the limit, then goes back to the last break. With characters
// of 1 em and a limit of 4, "ab cd" crosses at "d" and ends its line at 3, after the space. Spaces
// may hang over the limit. `cutsWord` is only ever raised here, so it gathers over all lines.
std::size_t TextLayout::LineEnd(std::size_t begin, float limit, bool& cutsWord) const {
  const auto& characters = text.characters;
  std::size_t lastBreak = begin;
  float width = 0;
  for (std::size_t i = begin; i < characters.size(); ++i) {
    const char32_t code = characters[i].code;
    if (code == U'\n') return i + 1;
    width += Advance(i);
    // `i > begin` leaves at least one character on each line, however narrow the limit; without it
    // the loop in `LineEnds` would not advance.
    if (limit > 0 && width > limit && i > begin && !IsSpace(code)) {
      cutsWord |= lastBreak == begin;
      return lastBreak == begin ? i : lastBreak;
    }
    // A hyphen that starts a word is a minus sign.
    if (IsSpace(code) || (IsHyphen(code) && i > lastBreak)) lastBreak = i + 1;
  }
  return characters.size();
}

std::vector<std::size_t> TextLayout::LineEnds(float limit, bool& cutsWord) const {
  const auto& characters = text.characters;
  std::vector<std::size_t> ends;
  // Each end is the next line's begin, so the lines cover the text without gaps. A newline belongs
  // to the line it ends, and one at the very end opens no further line.
  for (std::size_t begin = 0; begin < characters.size();) ends.push_back(begin = LineEnd(begin, limit, cutsWord));
  if (limit <= 0) return ends;

  // A paragraph does not end on a lone word: the word before it comes down too, where both fit on the last line.
  const auto endsParagraph = [&](std::size_t end) {
    return end == characters.size() || characters[end - 1].code == U'\n';
  };
  const auto inkEnd = [&](std::size_t begin, std::size_t end) {
    while (end > begin && (IsSpace(characters[end - 1].code) || characters[end - 1].code == U'\n')) --end;
    return end;
  };
  // Where the last word of [begin, end) starts; `begin` when the text holds one word or none.
  const auto lastWord = [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = inkEnd(begin, end); i > begin; --i) {
      if (IsSpace(characters[i - 1].code)) return i;
    }
    return begin;
  };
  // With characters of 1 em and a limit of 8, "aa bb cc dd" first breaks before "dd". "cc dd"
  // takes 5, so the break moves from 9 to 6.
  for (std::size_t line = 1; line < ends.size(); ++line) {
    const std::size_t begin = ends[line - 1];
    const std::size_t before = line >= 2 ? ends[line - 2] : 0;
    if (!endsParagraph(ends[line]) || endsParagraph(begin)) continue;
    if (lastWord(begin, ends[line]) != begin) continue;
    const std::size_t moved = lastWord(before, begin);
    // The line above would be left with nothing.
    if (moved == before) continue;
    float width = 0;
    for (std::size_t i = moved; i < inkEnd(moved, ends[line]); ++i) width += Advance(i);
    if (width <= limit) ends[line - 1] = moved;
  }
  return ends;
}

TextLayout::Lines TextLayout::BreakLines(float size, float width) const {
  const auto& characters = text.characters;
  // A width of 200 at size 20 leaves about 10 ems.
  const float limit = style.wrap ? width * Slack / size : 0;
  Lines lines;
  const std::vector<std::size_t> ends = LineEnds(limit, lines.cutsWord);
  std::size_t begin = 0;
  for (const std::size_t end : ends) {
    // Starting from the first character's scale gives a line of nothing but spaces its height.
    Line line{begin, end, 0, characters[begin].scale};
    float pen = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      pen += Advance(i);
      if (IsSpace(characters[i].code)) continue;
      // Set only at characters that are not spaces, so trailing spaces do not push a centred or
      // right-aligned line aside.
      line.width = pen;
      line.scale = std::max(line.scale, characters[i].scale);
    }
    const float gap = lines.all.empty() ? 0 : (style.lineHeight - 1) * line.scale;
    // With a line height of 1.15 and scale 1, the first two middles lie at 0.5 and 1.65.
    line.middle = lines.extent.y + gap + line.scale / 2;
    lines.extent = {std::max(lines.extent.x, line.width), line.middle + line.scale / 2};
    lines.all.push_back(line);
    begin = line.end;
  }
  return lines;
}

Vec2 TextLayout::Measure(float width) const { return BreakLines(style.size, width).extent * style.size; }

bool TextLayout::Fits(float size, Vec2 room) const {
  const Lines lines = BreakLines(size, room.x);
  const auto fits = [&](int axis) { return room[axis] <= 0 || lines.extent[axis] * size <= room[axis] * Slack; };
  return !lines.cutsWord && fits(0) && fits(1);
}

// Halves the range between a size that fits, or the minimum, and one that does not. From 12 to 20
// it tries 16 first and ends within 0.0625 of the limit. The result is the lower bound, so it is
// the minimum when nothing larger fitted.
float TextLayout::FittingSize(Vec2 room, float minSize) const {
  if (!style.shrink || Fits(style.size, room)) return style.size;
  float small = std::min(minSize, style.size);
  float large = style.size;
  for (int step = 0; step < ShrinkSteps; ++step) {
    const float middle = (small + large) / 2;
    (Fits(middle, room) ? small : large) = middle;
  }
  return small;
}

TextLayout::Arrangement TextLayout::Arrange(const Box& box, float minSize) const {
  const float size = FittingSize(box.Size(), minSize);
  const Lines lines = BreakLines(size, box.Size().x);
  const Vec2 anchor = AnchorOf(style.align);
  // Text larger than the box has negative spare room, so when centred it spills over equally on
  // both sides.
  const Vec2 corner = box.min + (box.Size() - lines.extent * size) * anchor;
  Arrangement result{.size = size,
                     .lineCount = static_cast<int>(lines.all.size()),
                     .bounds = {corner, corner + lines.extent * size},
                     .overflows = !Fits(size, box.Size())};

  for (const Line& line : lines.all) {
    // Capitals and digits, rather than the whole em, are what the eye centres.
    const float middle = result.bounds.max.y - line.middle * size;
    const float halfHeight = line.scale * style.lineHeight * size / 2;
    // Each line is aligned by its own width. Characters of all scales on it share one baseline,
    // set by the largest.
    Vec2 pen(box.min.x + (box.Size().x - line.width * size) * anchor.x,
             middle - Font::Main().CapHeight() * line.scale * size / 2);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const float own = size * text.characters[i].scale;
      const Vec2 origin = pen + glyphs[i].offset * own;
      // `Advance` includes the character's scale already, so it takes `size` and not `own`.
      const float next = pen.x + Advance(i) * size;
      // Spaces and newlines get a place too, which keeps `places` in step with the characters.
      result.places.push_back({origin,
                               own,
                               {origin + glyphs[i].ink.min * own, origin + glyphs[i].ink.max * own},
                               {{pen.x, middle - halfHeight}, {next, middle + halfHeight}}});
      pen.x = next;
    }
  }
  return result;
}

}  // namespace engine
