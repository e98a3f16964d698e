#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A band along a row of points, showing its sprite or else its material's texture. A sprite that repeats is tiled
/// along it in its own proportions and scrolls with the material's offset; any other is stretched from end to end.
class LineRenderer : public Renderer {
 public:
  void Bind(Fields& fields) override;
  void Draw(Painter& painter) const override;

  /// In the world, unless `worldSpace` is off.
  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value) { points = std::move(value); }
  void SetWorldSpace(bool value) { worldSpace = value; }

  void SetSprite(Sprite value) { sprite = std::move(value); }
  /// The band is `Width() * WidthMultiplier()` wide.
  float Width() const { return width; }
  void SetWidth(float value) { width = value; }
  float WidthMultiplier() const { return widthMultiplier; }
  void SetWidthMultiplier(float value) { widthMultiplier = value; }

  Color StartColor() const { return startColor; }
  void SetStartColor(Color value) { startColor = value; }
  Color EndColor() const { return endColor; }
  void SetEndColor(Color value) { endColor = value; }

 private:
  /// From the point to the band's left edge, for a band two units wide.
  Vec2 Side(std::size_t index) const;

  std::vector<Vec2> points;
  bool worldSpace = true;
  Sprite sprite;
  float width = 1;
  float widthMultiplier = 1;
  Color startColor;
  Color endColor;
};

}  // namespace engine
