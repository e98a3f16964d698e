/*
 * Makes textures whose texels come from a content path, a picture in memory or a coverage buffer.
 * Each factory starts from OfSize and fills in its own source. Load reads the path again on each
 * call, or else returns the kept picture, which was premultiplied on the way in.
 */
#include "engine/render/texture.h"

#include <stdexcept>
#include <utility>

#include "engine/assets/content.h"

namespace engine {

std::shared_ptr<Texture> Texture::OfSize(int width, int height) {
  auto texture = std::make_shared<Texture>();
  texture->width = width;
  texture->height = height;
  return texture;
}

std::shared_ptr<Texture> Texture::FromContent(std::string path, int width, int height, bool repeats) {
  auto texture = OfSize(width, height);
  texture->path = std::move(path);
  texture->repeats = repeats;
  return texture;
}

std::shared_ptr<Texture> Texture::FromPicture(Picture picture) {
  for (Color32& pixel : picture.pixels) {
    // Adding 127 rounds to the nearest: a channel of 100 with alpha 129 gives 13027 / 255 = 51,
    // where plain division gives 50.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  auto texture = OfSize(picture.width, picture.height);
  texture->picture = std::move(picture);
  return texture;
}

std::shared_ptr<Texture> Texture::FromBytes(std::string_view bytes) {
  auto picture = Picture::Decode(bytes);
  return picture ? FromPicture(std::move(*picture)) : nullptr;
}

std::shared_ptr<Texture> Texture::ForCoverage(int width, int height) {
  auto texture = OfSize(width, height);
  texture->coverage = std::make_unique<Coverage>();
  // The cast comes before the product, so that it is not computed in int.
  texture->coverage->texels.resize(static_cast<std::size_t>(width) * height);
  return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
  static const auto white = FromPicture({1, 1, {Color32{}}});
  return white;
}

Picture Texture::Load() const {
  if (path.empty()) return picture;
  auto decoded = Picture::Decode(Content::ReadFile(path));
  if (!decoded) throw std::runtime_error(path + " is not a picture");
  return std::move(*decoded);
}

}  // namespace engine
