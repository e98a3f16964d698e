#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A typeface. Its measures are in ems, from the pen's place on the baseline.
class Font {
 public:
  struct Glyph {
    unsigned id = 0;
    float advance = 0;
    Vec2 offset;
    /// Around its own origin, before the offset. Empty for a space, and for a character merged into the one before.
    Box ink;

    /// The font has no such character.
    bool IsMissing() const { return id == 0 && advance > 0; }
  };

  /// Coverage, the top row first. `left` and `top` are in pixels from the glyph's origin, y up.
  struct Bitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
  };

  /// The game's typeface, read from the content when first needed.
  static const Font& Main();
  /// From the bytes of an OpenType file.
  explicit Font(std::string file);
  ~Font();

  float CapHeight() const { return capHeight; }
  /// One kerned glyph for each character.
  std::vector<Glyph> Shape(std::u32string_view text) const;
  /// The glyph at `size` pixels to the em, grown on every side by `growth` ems with round joins.
  Bitmap Rasterize(unsigned glyph, int size, float growth) const;

 private:
  struct Native;

  std::unique_ptr<Native> native;
  float capHeight = 0;
};

}  // namespace engine
