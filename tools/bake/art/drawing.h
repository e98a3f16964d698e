#pragma once

#include <optional>
#include <string>

#include "bake/art/bitmap.h"
#include "bake/art/palettes.h"
#include "bake/cache.h"
#include "engine/data/data.h"

namespace bake {

// In screen units, y down, as in an SVG file
struct Point {
  double x = 0, y = 0;
};
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

/// A drawing once it is in the cache.
struct Ink {
  /// The cache key of its PNG; the same for the same texels. Empty when trimming left nothing.
  std::string texels;
  int width = 0, height = 0;
  /// What the texels cover.
  Box box;
};

/// All that decides the texels of one sprite.
struct Drawing {
  static constexpr double DefaultDensity = 2;

  /// Self-contained SVG text without a root.
  std::string markup;
  Box view;
  /// Texels to a screen unit.
  double density = DefaultDensity;
  /// Cuts away what is transparent, but for one texel that keeps the edge smooth when it is turned.
  bool trim = false;
  /// Makes it a silhouette.
  std::optional<Color> fill;
  engine::Data::Source source{};

  struct Rendering {
    Bitmap bitmap;
    Box box;
  };
  /// Lowers the density where a side would otherwise be longer than `maxSide` texels.
  Rendering Render(int maxSide) const;
  Ink RenderCached(int maxSide, const Cache& cache) const;
};

}  // namespace bake
