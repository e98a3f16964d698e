/*
 * Implements the texel operations behind drawing and packing: finding the ink, cropping, pasting
 * with a rim, tinting, and going to and from PNG through libpng's simplified interface.
 */
#include "bake/art/bitmap.h"

#include <algorithm>
#include <bit>

#include <png.h>

namespace bake {
namespace {

// A 0xaarrggbb word lies in memory as b, g, r, a on a little-endian machine and as a, r, g, b on a
// big-endian one.
constexpr png_uint_32 TexelFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

void Check(int succeeded, const png_image& image) {
  if (!succeeded) throw std::runtime_error(std::string("PNG: ") + image.message);
}

}  // namespace

TexelRect Bitmap::InkBounds() const {
  // Right and bottom are exclusive: a single texel at (3, 5) gives {3, 5, 1, 1}. With no ink, left
  // stays at width and right at 0, which yields the empty rectangle.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return left < right ? TexelRect{left, top, right - left, bottom - top} : TexelRect{};
}

Bitmap Bitmap::Crop(const TexelRect& rect) const {
  Bitmap part(rect.width, rect.height);
  // Just the overlap is copied; the rest keeps the zeros it was made with. The rectangle may start
  // at negative coordinates.
  for (int y = std::max(rect.y, 0); y < std::min(rect.y + rect.height, height); ++y) {
    for (int x = std::max(rect.x, 0); x < std::min(rect.x + rect.width, width); ++x) {
      part.At(x - rect.x, y - rect.y) = At(x, y);
    }
  }
  return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int rim) {
  // At checks no range, so the caller must leave room for the rim on all four sides, and the
  // source needs at least one texel.
  for (int row = -rim; row < source.height + rim; ++row) {
    for (int column = -rim; column < source.width + rim; ++column) {
      At(x + column, y + row) =
          source.At(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
    }
  }
}

void Bitmap::Fill(Color color) {
  for (std::uint32_t& texel : texels) {
    const std::uint32_t alpha = texel >> 24;
    texel = alpha << 24;
    // Channels are scaled to stay premultiplied: 0xff8000 at alpha 0x80 gives 0x80804000.
    for (const int shift : {0, 8, 16}) texel |= ((color >> shift & 0xff) * alpha / 0xff) << shift;
  }
}

std::string Bitmap::EncodePng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = TexelFormat,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound at first; writing replaces it with the true size, to which the string is then
  // cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  Check(png_image_write_to_memory(&image, bytes.data(), &size, 0, texels.data(), 0, nullptr), image);
  bytes.resize(size);
  return bytes;
}

Bitmap Bitmap::DecodePng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  Check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()), image);
  // Set between the two calls, because the first one fills in the format of the file.
  image.format = TexelFormat;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  Check(png_image_finish_read(&image, nullptr, bitmap.Bytes(), 0, nullptr), image);
  return bitmap;
}

}  // namespace bake
