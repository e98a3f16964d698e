/*
 * Binds a renderer's saved fields and gives it a private material on demand.
 */
#include "engine/render/renderer.h"

#include "engine/scene/fields.h"

namespace engine {

void Renderer::BindWithColor(Fields& fields, Color& colorMember) {
  fields("color", colorMember);
  fields("material", material);
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
}

const Material& Renderer::OwnMaterial() {
  // Handles compare by identity, so a material set since the last call is copied anew, while an
  // unchanged own one is kept. The null test is needed because two null handles are equal.
  if (!material || material != ownMaterial) material = ownMaterial = material.Copy();
  return material;
}

void Renderer::SetSorting(SortingLayer layer, int order) {
  sortingLayer = layer;
  sortingOrder = order;
}

}  // namespace engine
