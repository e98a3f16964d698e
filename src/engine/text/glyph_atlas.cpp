#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int PageSize = 2048;
constexpr int MaxPages = 4;
/// Clear texels around a glyph, which its quad includes so that its edge is filtered like any other texel.
constexpr int Margin = 2;
constexpr int RasterSizes[] = {12, 17, 24, 34, 48, 66, 92, 128, 180, 256};
/// From here on a texel to a pixel is sharp enough.
constexpr float LargeText = 92;
constexpr float MinTexelsPerPixel = 1.42f;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

int GlyphAtlas::RasterSize(float pixels) {
  const float wanted = std::min(pixels * MinTexelsPerPixel, std::max(pixels, LargeText));
  for (int size : RasterSizes) {
    if (static_cast<float>(size) >= wanted) return size;
  }
  return *std::rbegin(RasterSizes);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(unsigned glyph, int size, float growth) {
  growth = Clamp01(growth);
  const std::uint64_t key = std::uint64_t{glyph} << 32 | static_cast<unsigned>(size << 16 | RoundToInt(growth * 1000));
  if (const auto found = entries.find(key); found != entries.end()) return found->second;
  Entry entry = Store(Font::Main().Rasterize(glyph, size, growth), size);
  return entries[key] = std::move(entry);
}

GlyphAtlas::Entry GlyphAtlas::Store(const Font::Bitmap& bitmap, int size) {
  const int width = bitmap.width + 2 * Margin;
  const int height = bitmap.height + 2 * Margin;
  if (page && shelfX + width > PageSize) {
    shelfX = 0;
    shelfY = page->GetCoverage()->usedRows;
  }
  if (!page || shelfY + height >= PageSize) StartPage();

  Texture::Coverage& coverage = *page->GetCoverage();
  for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
    std::copy_n(bitmap.coverage.begin() + y * bitmap.width, bitmap.width,
                coverage.texels.begin() + (shelfY + Margin + y) * PageSize + shelfX + Margin);
  }
  coverage.usedRows = std::max(coverage.usedRows, shelfY + height);
  ++coverage.revision;

  // The quad ends in the middle of the outermost texels, so no neighbour is ever read.
  const Vec2 extent = Vec2(width, height) - 1.f;
  const Vec2 texel = Vec2(shelfX, PageSize - shelfY - height) + 0.5f;
  const Vec2 corner = Vec2(bitmap.left - Margin, bitmap.top + Margin - height) + 0.5f;
  shelfX += width;
  return {page,
          {texel / float{PageSize}, (texel + extent) / float{PageSize}},
          {corner / static_cast<float>(size), (corner + extent) / static_cast<float>(size)}};
}

void GlyphAtlas::StartPage() {
  // Forgotten pages live on for as long as a draw list holds them.
  if (pageCount == MaxPages) {
    entries.clear();
    pageCount = 0;
  }
  page = Texture::ForCoverage(PageSize, PageSize);
  ++pageCount;
  shelfX = 0;
  shelfY = 0;
}

}  // namespace engine
