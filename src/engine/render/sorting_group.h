#pragma once

#include <optional>

#include "engine/render/draw_scope.h"

namespace engine {

/// Sorts the renderers below it among themselves, and then all of them as if they were one renderer.
class SortingGroup : public DrawScope {
 public:
  void Bind(Fields& fields) override;
  void Apply(DrawContext& context) const override;

  std::optional<SortingLayer> GetSortingLayer() const { return group.layer; }
  void SetSortingLayer(std::optional<SortingLayer> value) { group.layer = value; }
  int SortingOrder() const { return group.order; }
  void SetSortingOrder(int value) { group.order = value; }
  void SetSorting(SortingLayer layer, int order) { group = {layer, order}; }

 private:
  DrawContext::Group group;
};

}  // namespace engine
