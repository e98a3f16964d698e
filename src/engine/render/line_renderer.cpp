/*
 * Draws a row of points as a band, one quad for each stretch between two neighbours. Draw measures
 * the whole length first, because the colours, and the texture unless it repeats, are spread over
 * it. Side then gives each point one shared edge, so the quads meet without gaps at the bends.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// Keeps the point of a sharp bend from shooting far out.
constexpr float MinMiterCosine = 0.5f;

}  // namespace

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields("points", points);
  fields("worldSpace", worldSpace);
  fields("sprite", sprite);
  fields("width", width);
  fields("widthMultiplier", widthMultiplier);
  fields("startColor", startColor);
  fields("endColor", endColor);
}

// Halves the bend between the two directions and lengthens the side to keep the band's width. At a
// right angle the cosine is 0.707 and the side 1.414 long; the floor of 0.5 caps it at 2. An end
// point has only one direction, the other being zero.
Vec2 LineRenderer::Side(std::size_t index) const {
  const Vec2 in = index > 0 ? Normalized(points[index] - points[index - 1]) : Vec2(0);
  const Vec2 out = index + 1 < points.size() ? Normalized(points[index + 1] - points[index]) : Vec2(0);
  const Vec2 along = Normalized(in + out);
  const float cosine = std::max({along.x * in.x + along.y * in.y, along.x * out.x + along.y * out.y, MinMiterCosine});
  return Vec2(-along.y, along.x) / cosine;
}

void LineRenderer::Draw(Painter& painter) const {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  const float thickness = width * widthMultiplier;
  // Also keeps the divisions by the length and the tile length below from dividing by zero.
  if (length <= 0 || thickness <= 0) return;
  if (worldSpace) painter.UseWorldSpace();

  const Sprite& shown = sprite ? sprite : SharedMaterial().Read().texture;
  // A thickness of 2 and a repeating sprite of 30 by 10 give tiles 6 long, so a band of 12 shows
  // two.
  const float tileLength = shown.GetTexture()->Repeats() ? thickness * shown.Size().x / shown.Size().y : length;
  const auto edge = [&](std::size_t index, float distance, float across) {
    return Vertex{points[index] + Side(index) * (thickness * (across - 0.5f)),
                  PointIn(shown.Uv(), {distance / tileLength, across}), Lerp(startColor, endColor, distance / length)};
  };
  float from = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float to = from + Distance(points[i - 1], points[i]);
    painter.Draw(shown.GetTexture(), Quad{edge(i - 1, from, 0), edge(i - 1, from, 1), edge(i, to, 1), edge(i, to, 0)});
    from = to;
  }
}

}  // namespace engine
