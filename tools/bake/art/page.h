#pragma once

#include <string>
#include <vector>

#include "bake/art/drawing.h"
#include "bake/cache.h"

namespace bake {

/// One texture of an atlas.
struct Page {
  static constexpr int MaxSide = 2048;
  /// Texels of repeated edge around each entry, so that filtering never reads a neighbour.
  static constexpr int Rim = 2;
  static constexpr int MaxEntrySide = MaxSide - 2 * Rim;

  struct Entry {
    /// As in `Ink`.
    std::string texels;
    TexelRect rect;
  };

  /// Lays the inks out on as many pages as they need, identical ones once.
  static std::vector<Page> Pack(const std::vector<const Ink*>& inks);
  /// A page that is all one ink, so that it can tile.
  static Page Whole(const Ink& ink);

  /// The page's PNG file in the cache.
  Path Compose(const Cache& cache) const;

  int width = 0, height = 0;
  int rim = Rim;
  std::vector<Entry> entries;
};

}  // namespace bake
