#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/sorting.h"
#include "engine/scene/object.h"

namespace engine {

class Painter;

/// A component that draws. Without a sorting layer of its own it follows the canvas above it: it is drawn in hierarchy
/// order and fades with the canvas groups. With one, or with no canvas above, it sorts by layer and order.
class Renderer : public Component {
 public:
  void Bind(Fields& fields) override { BindWithColor(fields, color); }

  // Colour
  virtual Color GetColor() const { return color; }
  virtual void SetColor(Color value) { color = value; }
  float Alpha() const { return GetColor().a; }
  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

  // Material
  /// The material in use, which others may share; null when it draws plainly.
  const Material& SharedMaterial() const { return material; }
  void SetMaterial(Material value) { material = std::move(value); }
  /// A material that only this renderer uses, copied on the first call: `OwnMaterial()->hsbc = grey`.
  const Material& OwnMaterial();

  // Order
  std::optional<SortingLayer> GetSortingLayer() const { return sortingLayer; }
  void SetSortingLayer(std::optional<SortingLayer> value) { sortingLayer = value; }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }
  void SetSorting(SortingLayer layer, int order);

  /// Emits its quads. It is called only for frames that are drawn, so it must change nothing that the game can see.
  virtual void Draw(Painter& painter) const = 0;

 protected:
  /// For a renderer that keeps its colour elsewhere.
  void BindWithColor(Fields& fields, Color& colorMember);

 private:
  Color color;
  Material material;
  Material ownMaterial;
  std::optional<SortingLayer> sortingLayer;
  int sortingOrder = 0;
};

}  // namespace engine
