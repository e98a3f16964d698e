/*
 * Converts between PNG or JPEG bytes and rows of RGBA pixels. Decoding picks the library by the
 * first bytes: libpng for PNG, stb for JPEG. Both paths check the size in the header before they
 * allocate pixels, and give nothing on failure.
 */
#include "engine/render/picture.h"

#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {

constexpr int Channels = 4;
// At four bytes a pixel, the largest picture takes 8192 * 8192 * 4 bytes, which is 256 MiB.
constexpr int MaxSide = 8192;

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }
bool IsJpeg(std::string_view bytes) { return bytes.starts_with("\xff\xd8\xff"); }

/// Row by row into the picture's own pixels: an atlas needs no second copy of itself on the way.
std::optional<Picture> DecodePng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (image.width > MaxSide || image.height > MaxSide) {
    // A successful begin holds memory until the read is finished or freed, so this early return
    // must free it.
    png_image_free(&image);
    return std::nullopt;
  }
  // Set after the begin call, which fills `format` from the file; this asks libpng to convert to
  // four 8-bit channels.
  image.format = PNG_FORMAT_RGBA;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height)};
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  // It frees what it holds whether or not it reads to the end.
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return std::nullopt;
  return picture;
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  if (IsPng(bytes)) return DecodePng(bytes);
  // stb takes the length as an `int`, so longer input is refused before the cast below.
  if (!IsJpeg(bytes) || bytes.size() > INT_MAX) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());

  Picture picture;
  if (!stbi_info_from_memory(data, length, &picture.width, &picture.height, nullptr)) return std::nullopt;
  if (picture.width > MaxSide || picture.height > MaxSide) return std::nullopt;
  // The pointer frees stb's buffer on every way out. Asking for four channels makes stb add an
  // opaque alpha, since JPEG has none.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(data, length, &picture.width, &picture.height, nullptr, Channels), stbi_image_free);
  if (!decoded) return std::nullopt;

  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  std::memcpy(picture.pixels.data(), decoded.get(), picture.pixels.size() * Channels);
  return picture;
}

std::string Picture::EncodePng() const {
  std::string png;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  stbi_write_png_to_func(append, &png, width, height, Channels, pixels.data(), width * Channels);
  return png;
}

void Picture::SavePng(const std::string& path) const {
  std::ofstream file(path, std::ios::binary);
  // The flush comes before the test because a buffered write may fail only then. A file that did
  // not open fails the same test.
  if (!(file << EncodePng()).flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace engine
