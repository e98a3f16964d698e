#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/quad.h"

namespace engine {

/// Pixels in memory, the top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  /// Reads PNG or JPEG bytes; nothing when they are neither, are broken, or are too large to draw.
  static std::optional<Picture> Decode(std::string_view bytes);
  std::string EncodePng() const;
  /// Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

  /// `y` counts from the top.
  Color32 At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

}  // namespace engine
