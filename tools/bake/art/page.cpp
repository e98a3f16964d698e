/*
 * Arranges inks on atlas pages and paints each page's PNG. `Pack` drops repeated texels, then
 * fills one page after another with what the last left over, at a width that `PackingWidth` picks
 * anew. A page holds cache keys and places, not pixels, so `Compose` needs the PNGs of its entries
 * to be in the cache already.
 */
#include "bake/art/page.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <set>

#include <fmt/core.h>
#include <stb_rect_pack.h>

namespace bake {
namespace {

/// A width at which the rectangles make about a square, as a page is cropped only to the rows that it uses.
int PackingWidth(const std::vector<stbrp_rect>& rects) {
  double area = 0;
  int widest = 0;
  for (const stbrp_rect& rect : rects) {
    area += rect.w * rect.h;
    widest = std::max<int>(widest, rect.w);
  }
  // Rectangles of 10000 texels in all with a widest of 50 give a side of 100, so a width of 128.
  const auto side = static_cast<unsigned>(std::max<double>(widest, std::sqrt(area)));
  return std::min<int>(std::bit_ceil(side), Page::MaxSide);
}

}  // namespace

std::vector<Page> Page::Pack(const std::vector<const Ink*>& inks) {
  std::set<std::string> seen;
  std::vector<stbrp_rect> waiting;
  for (int i = 0; i < std::ssize(inks); ++i) {
    if (!seen.insert(inks[i]->texels).second) continue;
    stbrp_rect& rect = waiting.emplace_back();
    rect.id = i;
    rect.w = inks[i]->width + 2 * Rim;
    rect.h = inks[i]->height + 2 * Rim;
  }

  std::vector<Page> pages;
  // With a node for each texel of width the packer need not round widths up.
  std::vector<stbrp_node> nodes(MaxSide);
  while (!waiting.empty()) {
    stbrp_context packer;
    stbrp_init_target(&packer, PackingWidth(waiting), MaxSide, nodes.data(), MaxSide);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
    Page& page = pages.emplace_back();
    for (const stbrp_rect& rect : waiting) {
      if (!rect.was_packed) continue;
      const Ink& ink = *inks[rect.id];
      page.entries.push_back({ink.texels, {rect.x + Rim, rect.y + Rim, ink.width, ink.height}});
      page.width = std::max(page.width, rect.x + rect.w);
      page.height = std::max(page.height, rect.y + rect.h);
    }
    // Without this a rectangle that fits no page would keep the loop going forever.
    if (page.entries.empty()) throw std::logic_error("a sprite is larger than an atlas page");
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
  }
  return pages;
}

Page Page::Whole(const Ink& ink) { return {ink.width, ink.height, 0, {{ink.texels, {0, 0, ink.width, ink.height}}}}; }

Path Page::Compose(const Cache& cache) const {
  // Keys and places are enough, as an ink's key already stands for its texels and so for its size.
  std::string layout = fmt::format("{} {} {}", width, height, rim);
  for (const auto& [texels, rect] : entries) layout += fmt::format(" {} {} {}", texels, rect.x, rect.y);
  return cache.Get(Cache::Key({"page 1", layout}), [&] {
    Bitmap bitmap(width, height);
    for (const auto& [texels, rect] : entries) {
      bitmap.Paste(Bitmap::DecodePng(ReadFile(cache.FileOf(texels))), rect.x, rect.y, rim);
    }
    return bitmap.EncodePng();
  });
}

}  // namespace bake
