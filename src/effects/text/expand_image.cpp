/*
 * Pushes the texture coordinates of a quad's corners outwards and leaves their positions alone:
 * with an `offset` of 0.1, a range of 0 to 1 becomes -0.1 to 1.1.
 */
#include "effects/text/expand_image.h"

#include <array>

#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ExpandImage);

void ExpandImage::Bind(Fields& fields) { fields("offset", offset); }

void ExpandImage::ModifyMesh(std::vector<Vertex>& vertices) {
  const Vec2 bottomLeftUV{-offset, -offset};
  const Vec2 topLeftUV{-offset, offset};
  const Vec2 topRightUV{offset, offset};
  const Vec2 bottomRightUV{offset, -offset};
  // Two triangles in the order of the mesh's six vertices, with two corners shared.
  const std::array shifts{bottomLeftUV, topLeftUV, topRightUV, topRightUV, bottomRightUV, bottomLeftUV};
  // A mesh of another size is left as it is.
  if (vertices.size() != shifts.size()) return;
  for (std::size_t i = 0; i < shifts.size(); ++i) vertices[i] = SetVertex(vertices[i], shifts[i]);
}

Vertex ExpandImage::SetVertex(Vertex vertex, Vec2 uvOffset) {
  vertex.uv += uvOffset;
  return vertex;
}

}  // namespace game
