/*
 * Turns quads into packed vertices and groups them into batches. Add either culls a quad or has
 * BatchFor open or extend a batch for it, then appends its four vertices with the style baked in.
 * The vertex count also tells where a new batch starts, so the batch must be found before the
 * vertices are pushed.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

Box BoundsOf(const Quad& quad) {
  Box bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) {
    bounds.min = {std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)};
    bounds.max = {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)};
  }
  return bounds;
}

// Clear means that no corner's alpha, once tinted, reaches half a step of 255; one visible corner
// keeps the quad.
bool IsClear(const Quad& quad, Color tint) {
  return std::ranges::all_of(quad, [&](const Vertex& vertex) { return vertex.color.a * tint.a < 0.5f / 255; });
}

// Answers textureCount when the batch lacks the texture, which is the very slot that BatchFor then
// fills.
int SlotOf(const DrawList::Batch& batch, const std::shared_ptr<Texture>& texture) {
  const auto used = std::span(batch.textures).first(batch.textureCount);
  return static_cast<int>(std::ranges::find(used, texture) - used.begin());
}

Color32 Premultiplied(Color color) {
  const float alpha = Clamp01(color.a);
  return Color32::From({Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha});
}

// The hue wraps while the rest are clamped: a hue of 1.25 becomes 0.25 and is stored as 64. A
// share of 0.5 gives 127.5, cut to 127, which is half of 254.
std::array<std::uint8_t, 4> Pack(Vec4 hsbc) {
  const auto byte = [](float share) { return static_cast<std::uint8_t>(Clamp01(share) * 254 + 0.5f); };
  return {byte(hsbc.x - std::floor(hsbc.x)), byte(hsbc.y), byte(hsbc.z), byte(hsbc.w)};
}

}  // namespace

void DrawList::Begin(Vec2 size) {
  screenSize = size;
  vertices.clear();
  batches.clear();
  culledQuads = 0;
  filledPixels = 0;
}

void DrawList::Add(const std::shared_ptr<Texture>& texture, const Quad& quad, const Style& style) {
  const Vec2 seen = BoundsOf(quad).Intersection(style.clip).Size();
  // Written as a negation so that a NaN size is culled as well.
  if (!(seen.x > 0 && seen.y > 0) || IsClear(quad, style.tint)) {
    ++culledQuads;
    return;
  }
  const Batch& batch = BatchFor(texture, style.clip, style.hsbc != NeutralHsbc);
  filledPixels += seen.x * seen.y;
  const auto slot = static_cast<std::uint8_t>(SlotOf(batch, texture));
  const auto hsbc = Pack(style.hsbc);
  for (const Vertex& vertex : quad) {
    vertices.push_back({vertex.position, vertex.uv, Premultiplied(vertex.color * style.tint), hsbc, slot,
                        style.blend == Blend::Normal});
  }
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, const Box& clip, bool shiftsColor) {
  // Only the last batch is tried, since joining an earlier one would break the back to front
  // order. With a limit of 4, a fifth texture gets slot 4 and is refused.
  const auto accepts = [&](const Batch& batch) {
    return batch.clip == clip && SlotOf(batch, texture) < texturesPerBatch;
  };
  if (batches.empty() || !accepts(batches.back())) {
    batches.push_back({.clip = clip, .firstQuad = static_cast<int>(vertices.size() / 4)});
  }
  Batch& batch = batches.back();
  if (SlotOf(batch, texture) == batch.textureCount) batch.textures[batch.textureCount++] = texture;
  batch.shiftsColor |= shiftsColor;
  ++batch.quadCount;
  return batch;
}

DrawList::Statistics DrawList::GetStatistics() const {
  return {static_cast<int>(batches.size()), static_cast<int>(vertices.size() / 4), culledQuads,
          filledPixels / (screenSize.x * screenSize.y)};
}

}  // namespace engine
