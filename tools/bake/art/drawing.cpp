/*
 * Turns SVG markup into texels at a size that fits a limit, optionally tinted and trimmed to its
 * ink, and keeps the outcome in the cache. Render does the work through Rasterize; RenderCached
 * calls it when the cache has no measures for the same input, and returns the key of the texels
 * instead of the texels themselves.
 */
#include "bake/art/drawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "bake/art/canvas.h"

namespace bake {
namespace {

// Transparent texels kept around the ink on each side.
constexpr int TrimMargin = 1;

Bitmap Rasterize(const Drawing& drawing, int width, int height) {
  const Box& view = drawing.view;
  // Width and height are rounded to whole texels, so the aspect ratio is released to make the view
  // fill them exactly.
  const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                      R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                                      width, height, view.x, view.y, view.width, view.height, drawing.markup);
  Bitmap bitmap(width, height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle || !rsvg_handle_render_document(handle.get(), Canvas(bitmap).Pen(), &viewport, &error)) {
    engine::Data::Null(drawing.source).Fail(error ? error->message : "cannot be drawn");
  }
  return bitmap;
}

}  // namespace

Drawing::Rendering Drawing::Render(int maxSide) const {
  // Leaves space for the margin, so that the trimmed bitmap still keeps within maxSide.
  const int room = trim ? maxSide - 2 * TrimMargin : maxSide;
  // A view of 300 by 100 at density 2 with room for 254 is scaled by 0.847, to 254 by 85 texels.
  // The clamp keeps a very thin drawing at least one texel thick.
  const double fitting = std::min(density, room / std::max(view.width, view.height));
  const auto texels = [&](double units) { return std::clamp(static_cast<int>(std::lround(units * fitting)), 1, room); };
  Bitmap bitmap = Rasterize(*this, texels(view.width), texels(view.height));
  if (fill) bitmap.Fill(*fill);
  if (!trim) return {std::move(bitmap), view};

  const TexelRect ink = bitmap.InkBounds();
  if (ink.width == 0) return {Bitmap(0, 0)};
  const TexelRect kept{ink.x - TrimMargin, ink.y - TrimMargin, ink.width + 2 * TrimMargin, ink.height + 2 * TrimMargin};
  // Measured for each axis, since rounding makes them differ: 300 / 254 is 1.181, but 100 / 85 is
  // 1.176.
  const Point texel{view.width / bitmap.Width(), view.height / bitmap.Height()};
  return {bitmap.Crop(kept),
          {view.x + kept.x * texel.x, view.y + kept.y * texel.y, kept.width * texel.x, kept.height * texel.y}};
}

Ink Drawing::RenderCached(int maxSide, const Cache& cache) const {
  // Whatever changes the result must be part of the key, or an outdated one would be returned.
  // Whether there is a fill is noted apart from its value, as black is 0 too.
  const std::string settings = fmt::format("{} {} {} {} {} {} {} {} {}", view.x, view.y, view.width, view.height,
                                           density, trim, fill.has_value(), fill.value_or(0), maxSide);
  // The measures are filed apart from the texels, which are read only when an atlas page has to be made anew.
  const Path measures = cache.Get(Cache::Key({"drawing 1", LIBRSVG_VERSION, settings, markup}), [&] {
    const auto [bitmap, box] = Render(maxSide);
    if (bitmap.Width() == 0) return std::string();
    const std::string png = bitmap.EncodePng();
    // The key comes from the PNG itself, so drawings that look the same share one file and one
    // key.
    const std::string key = Cache::Key({png});
    cache.Get(key, [&] { return png; });
    return fmt::format("{} {} {} {} {} {} {}", key, bitmap.Width(), bitmap.Height(), box.x, box.y, box.width,
                       box.height);
  });
  Ink ink;
  // For an empty drawing the file is empty: the first read fails, the rest do nothing, and the
  // empty texels key marks the ink as having nothing to show.
  std::istringstream(ReadFile(measures)) >> ink.texels >> ink.width >> ink.height >> ink.box.x >> ink.box.y >>
      ink.box.width >> ink.box.height;
  return ink;
}

}  // namespace bake
