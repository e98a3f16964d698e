#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

/// A software driver reads every texture of a batch for each of its pixels. Past this many needless reads, another
/// draw call is the cheaper.
constexpr float MaxWastedReads = 30'000;

Box BoundsOf(const Quad& quad) {
  Box bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) {
    bounds.min = {std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)};
    bounds.max = {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)};
  }
  return bounds;
}

bool IsClear(const Quad& quad, Color tint) {
  return std::ranges::all_of(quad, [&](const Vertex& vertex) { return vertex.color.a * tint.a < 0.5f / 255; });
}

int SlotOf(const DrawList::Batch& batch, const std::shared_ptr<Texture>& texture) {
  const auto used = std::span(batch.textures).first(batch.textureCount);
  return static_cast<int>(std::ranges::find(used, texture) - used.begin());
}

Color32 Premultiplied(Color color) {
  const float alpha = Clamp01(color.a);
  return Color32::From({Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha});
}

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
}

void DrawList::Add(const std::shared_ptr<Texture>& texture, const Quad& quad, const Style& style) {
  const Vec2 seen = BoundsOf(quad).Intersection(style.clip).Size();
  if (!(seen.x > 0 && seen.y > 0) || IsClear(quad, style.tint)) {
    ++culledQuads;
    return;
  }
  const Batch& batch = BatchFor(texture, style.clip, seen.x * seen.y, style.hsbc != NeutralHsbc);
  const auto slot = static_cast<std::uint8_t>(SlotOf(batch, texture));
  const auto hsbc = Pack(style.hsbc);
  for (const Vertex& vertex : quad) {
    vertices.push_back({vertex.position, vertex.uv, Premultiplied(vertex.color * style.tint), hsbc, slot,
                        style.blend == Blend::Normal});
  }
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, const Box& clip, float area,
                                    bool shiftsColor) {
  const auto accepts = [&](const Batch& batch) {
    const int textures = std::max(batch.textureCount, SlotOf(batch, texture) + 1);
    const float wastedReads = (batch.area + area) * static_cast<float>(textures - 1);
    return batch.clip == clip && textures <= MaxTextures && wastedReads <= MaxWastedReads;
  };
  if (batches.empty() || !accepts(batches.back())) {
    batches.push_back({.clip = clip, .firstQuad = static_cast<int>(vertices.size() / 4)});
  }
  Batch& batch = batches.back();
  if (SlotOf(batch, texture) == batch.textureCount) batch.textures[batch.textureCount++] = texture;
  batch.shiftsColor |= shiftsColor;
  batch.area += area;
  ++batch.quadCount;
  return batch;
}

DrawList::Statistics DrawList::GetStatistics() const {
  Statistics statistics{static_cast<int>(batches.size()), static_cast<int>(vertices.size() / 4), culledQuads};
  for (const Batch& batch : batches) statistics.overdraw += batch.area / (screenSize.x * screenSize.y);
  return statistics;
}

}  // namespace engine
