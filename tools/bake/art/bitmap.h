#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bake/art/palettes.h"

namespace bake {

/// A rectangle of texels, from the top left corner.
struct TexelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// Rows of 0xaarrggbb texels with premultiplied alpha, top first.
class Bitmap {
 public:
  Bitmap(int width, int height) : width(width), height(height), texels(static_cast<std::size_t>(width) * height) {}

  int Width() const { return width; }
  int Height() const { return height; }
  std::uint32_t& At(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }
  unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(texels.data()); }

  /// The smallest rectangle around all that is not transparent; empty when there is nothing.
  TexelRect InkBounds() const;
  /// Whatever lies outside the bitmap comes out transparent.
  Bitmap Crop(const TexelRect& rect) const;
  /// Copies `source` to (x, y), and repeats its edge for `rim` texels all round.
  void Paste(const Bitmap& source, int x, int y, int rim);
  /// Gives every texel that colour, keeping its alpha.
  void Fill(Color color);

  // The file holds the texels as they are, premultiplied
  std::string EncodePng() const;
  static Bitmap DecodePng(std::string_view bytes);

 private:
  int width;
  int height;
  std::vector<std::uint32_t> texels;
};

}  // namespace bake
