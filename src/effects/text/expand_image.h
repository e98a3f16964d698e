#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace game {

/// Makes an image of one quad show more of its texture, or with a negative `offset` less.
class ExpandImage : public engine::MeshModifier {
 public:
  void Bind(engine::Fields& fields) override;
  void ModifyMesh(std::vector<engine::Vertex>& vertices) override;

  static engine::Vertex SetVertex(engine::Vertex vertex, engine::Vec2 uvOffset);

  float offset = 0;
};

}  // namespace game
