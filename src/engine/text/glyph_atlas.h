#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace engine {

class Texture;

/// The main font's glyphs as texels, made when first drawn at the size they have on the screen.
class GlyphAtlas {
 public:
  struct Entry {
    std::shared_ptr<Texture> texture;
    Box uv;
    /// In ems, around the glyph's origin.
    Box place;
  };

  static GlyphAtlas& Shared();

  /// The size to rasterize at for text of `pixels` to the em. Sizes come in steps, so that a growing label needs few,
  /// and have up to two texels to a pixel, so that text is crisp wherever it stands.
  static int RasterSize(float pixels);
  /// `growth` is as for `Font::Rasterize`. The entry is valid until the next call.
  const Entry& Find(unsigned glyph, int size, float growth);

 private:
  Entry Store(const Font::Bitmap& bitmap, int size);
  void StartPage();

  std::unordered_map<std::uint64_t, Entry> entries;
  std::shared_ptr<Texture> page;
  int pageCount = 0;
  int shelfX = 0;
  int shelfY = 0;
};

}  // namespace engine
