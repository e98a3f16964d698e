#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

/// A source of texels. It holds nothing of the graphics device, which asks for the texels when it first draws them.
class Texture {
 public:
  /// One byte a texel, read as the alpha of white. Its owner paints into it and raises `revision`.
  struct Coverage {
    std::vector<std::uint8_t> texels;
    /// The rows from the top that hold anything.
    int usedRows = 0;
    int revision = 0;
  };

  /// A premultiplied PNG in the content folder.
  static std::shared_ptr<Texture> FromContent(std::string path, int width, int height, bool repeats);
  /// From pixels with straight alpha.
  static std::shared_ptr<Texture> FromPicture(Picture picture);
  /// From PNG or JPEG bytes; null when they cannot be read.
  static std::shared_ptr<Texture> FromBytes(std::string_view bytes);
  static std::shared_ptr<Texture> ForCoverage(int width, int height);
  static const std::shared_ptr<Texture>& White();

  int Width() const { return width; }
  int Height() const { return height; }
  bool Repeats() const { return repeats; }
  /// Null unless it was made by `ForCoverage`.
  Coverage* GetCoverage() const { return coverage.get(); }
  /// The premultiplied pixels. It may run on any thread, and throws when the file is missing or broken.
  Picture Load() const;

 private:
  static std::shared_ptr<Texture> OfSize(int width, int height);

  int width = 0;
  int height = 0;
  bool repeats = false;
  std::string path;
  Picture picture;
  std::unique_ptr<Coverage> coverage;
};

}  // namespace engine
