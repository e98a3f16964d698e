#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/quad.h"

namespace engine {

class Texture;

/// One frame's quads in screen pixels, back to front, cut into batches of one draw call each. It needs no device.
class DrawList {
 public:
  static constexpr int MaxTextures = 4;

  /// What all the quads of one renderer share.
  struct Style {
    Box clip;
    Color tint;
    Vec4 hsbc = NeutralHsbc;
    Blend blend = Blend::Normal;
  };

  /// A vertex as the shaders read it.
  struct PackedVertex {
    Vec2 position;
    Vec2 uv;
    /// Premultiplied.
    Color32 color;
    /// Hue, brightness, contrast and saturation, from 0 to 254 so that a half is exact.
    std::array<std::uint8_t, 4> hsbc;
    std::uint8_t textureSlot;
    /// 1 when it covers what lies behind, 0 when it adds to it.
    std::uint8_t covers;
  };

  struct Batch {
    std::array<std::shared_ptr<Texture>, MaxTextures> textures;
    int textureCount = 0;
    bool shiftsColor = false;
    Box clip;
    int firstQuad = 0;
    int quadCount = 0;
  };

  struct Statistics {
    int drawCalls = 0;
    int quads = 0;
    int culledQuads = 0;
    /// The pixels filled, in screens.
    float overdraw = 0;
  };

  explicit DrawList(int texturesPerBatch = MaxTextures) : texturesPerBatch(texturesPerBatch) {}

  /// Empties the list for a screen of that size.
  void Begin(Vec2 screenSize);
  /// Adds a quad, unless it is clear or lies outside the clip.
  void Add(const std::shared_ptr<Texture>& texture, const Quad& quad, const Style& style);

  Vec2 ScreenSize() const { return screenSize; }
  std::span<const PackedVertex> Vertices() const { return vertices; }
  std::span<const Batch> Batches() const { return batches; }
  Statistics GetStatistics() const;

  Color background = Color::Black();

 private:
  Batch& BatchFor(const std::shared_ptr<Texture>& texture, const Box& clip, bool shiftsColor);

  int texturesPerBatch;
  Vec2 screenSize{1, 1};
  std::vector<PackedVertex> vertices;
  std::vector<Batch> batches;
  int culledQuads = 0;
  float filledPixels = 0;
};

}  // namespace engine
