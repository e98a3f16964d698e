/*
 * Saves a group's layer and order, and asks the scene's drawing to open the group through the
 * context.
 */
#include "engine/render/sorting_group.h"

#include "engine/scene/fields.h"

namespace engine {

ENGINE_COMPONENT(SortingGroup);

void SortingGroup::Bind(Fields& fields) {
  fields("sortingLayer", group.layer);
  fields("sortingOrder", group.order);
}

void SortingGroup::Apply(DrawContext& context) const {
  // When disabled it leaves the context alone, so the renderers below sort with their
  // surroundings.
  if (Enabled()) context.opensGroup = group;
}

}  // namespace engine
