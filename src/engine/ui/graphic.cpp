/*
 * Runs a graphic's quads through the active mesh modifiers on its object, in component order, each
 * working on the last one's result.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

namespace engine {

void Graphic::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields("raycastTarget", raycastTarget);
}

void Graphic::ApplyModifiers(std::vector<Quad>& quads) const {
  for (const auto& component : Host().Components()) {
    auto* modifier = component.get() == this ? nullptr : dynamic_cast<MeshModifier*>(component.get());
    if (!modifier || !modifier->IsActiveAndEnabled()) continue;

    std::vector<Vertex> stream;
    for (const Quad& quad : quads) stream.insert(stream.end(), {quad[0], quad[1], quad[2], quad[2], quad[3], quad[0]});
    modifier->ModifyMesh(stream);
    for (std::size_t first = 0; Quad & quad : quads) {
      // Vertices 3 and 5 of each six repeat corners 2 and 0, so what a modifier does to those
      // copies is dropped; at() throws if the stream has become too short.
      quad = {stream.at(first), stream.at(first + 1), stream.at(first + 2), stream.at(first + 4)};
      first += 6;
    }
  }
}

}  // namespace engine
